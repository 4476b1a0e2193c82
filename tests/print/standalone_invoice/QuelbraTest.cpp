// Edition quelbra: the host's wide form always in the preview, the company's switches, the substituted
// ICMS, the transport service or the ICMS summary, the lines of companies 6 and 60, the receipt stub.
#include "StandaloneFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/standalone_invoice/Editions.h"

namespace {

using Celulas = std::vector<StandaloneFixture::Celula>;

// Appends b's cells to a in order.
void Junta(Celulas& a, const Celulas& b) { a.insert(a.end(), b.begin(), b.end()); }

// Fixture for the quelbra edition. Form control is off here, and the operation nature ' 5101' is
// added so that the head and the summary can show it.
class Quelbra : public StandaloneFixture {
 protected:
  Quelbra() {
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
        "VALUES (' 5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO')");
  }
  void Imprime() {
    Seleciona({101});
    // Unlike palquena, this call is expected to return normally.
    talvo::ImprimeNotaAvulsaQuelbra(&form, form.RDprint);
  }
  // Replaces company 1's parameter row. The defaults give no base percentage and a freight switch
  // of 1, which is the call TheTransportServiceBlockInPlaceOfTheSummary makes to obtain its block.
  void Parametros(int tipo, int ipi, double percentual = 0, int frete = 1) {
    Run(QString(
            "DELETE FROM TALVO_VEN.PARAMETROS; INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_TIPO_NOTA, "
            "IMPRIME_IPI_NOTA, PERCENTUAL_BASE, IMPRIME_FRETE_NOTA) VALUES (1, %1, %2, %3, %4)")
            .arg(tipo)
            .arg(ipi)
            .arg(percentual)
            .arg(frete));
  }
  // Pagina0 reads page 0 with this pitch bit passed in, so that it can be compared with Pagina(c),
  // which is built from style-less cells.
  static int Simples() { return rdprint::PitchBit(rdprint::S20cpp); }
  QStringList Pagina0() const { return Pagina(0, Simples()); }

  // Invoice 101 as the fixture holds it, numbered `numero`, without company parameters.
  static Celulas Cabecalho(const QString& numero) {
    // The number is a parameter. An invoice numbered by this print gets 004001 (the sequence moves
    // from 4000 to 4001), while one already at situation 'I' keeps 004567.
    return {{7, 148, numero + " [8]"},
            {14, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO [64]"},
            {14, 48, " 5101"},
            {17, 5, "501 - ACOUGUE BOM CORTE"},
            {17, 115, "12.345.678/0001-95"},
            {17, 150, "15/03/2023"},
            {19, 5, "RUA A 10"},
            {19, 85, "CENTRO"},
            {19, 128, "01310-100"},
            {21, 5, "SAO PAULO"},
            {21, 70, "1133334444"},
            {21, 98, "SP"},
            {21, 120, "110042"}};
  }
  // The fixture invoice's single item: product 10101 CONTRAFILE, quantity 10, total 100,00. These
  // are the columns used when the IPI switch is not 1.
  static Celulas ItemSimples() {
    return {{28, 5, "   10101"},  {28, 15, "CONTRAFILE"},  {28, 77, "        ,000"}, {28, 97, "KG"},
            {28, 105, "    010"}, {28, 121, "     10,00"}, {28, 147, "    100,00"},  {28, 159, "0,00"}};
  }
  // colunaIpi is 120 in the plain layout. The IPI layout moves the IPI box of rows 45 and 47 to
  // column 116. The invoice number is repeated at 68/107 on the receipt stub.
  static Celulas Rodape(const QString& numero, int colunaIpi = 120) {
    return {{45, 26, "100,00"},
            {45, 60, "12,00"},
            {45, 85, "0,00"},
            {45, colunaIpi, "0,00"},
            {45, 148, "100,00"},
            {47, 26, "10,00"},
            {47, 60, "0,00"},
            {47, 85, "0,00"},
            {47, colunaIpi, "0,00"},
            {47, 148, "110,00"},
            {50, 9, "RODOFRIO"},
            {50, 94, "2"},
            {50, 138, "ISENTO"},
            {52, 9, " "},
            {54, 130, ",000"},
            {54, 152, ",000"},
            {62, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."},
            {68, 107, numero + " [8]"}};
  }
  // The ICMS summary for nature 5101: base 100,00 at 12% gives 12,00.
  static Celulas Resumo() {
    return {{57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"},
            {58, 10, "   5101"},
            {58, 19, "      100,00"},
            {58, 32, "TRIBUTADA INTEGRALME  "},
            {58, 57, "       12,00"},
            {58, 74, "12,00"}};
  }
};

// The print dialog is shown, preview is forced on, and the wide form is 72 by 170.
TEST_F(Quelbra, TheInvoiceOnTheHostsFormInThePreviewNumberedAndWrittenBack) {
  Imprime();
  EXPECT_EQ(responder.Shown().at(0).kind, ui::DialogKind::PrintDialog);
  EXPECT_TRUE(form.RDprint->OpcoesPreview.Preview);
  ASSERT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(sink.documents[0].lines, 72);
  EXPECT_EQ(sink.documents[0].columns, 170);
  Celulas c = Cabecalho("004001");
  Junta(c, ItemSimples());
  Junta(c, Rodape("004001"));
  Junta(c, Resumo());
  EXPECT_EQ(Pagina0(), Pagina(c));
  // The invoice is written back as printed, and company 1's sequence has advanced once.
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
}

// The invoice-type mark for types 1 and 3; the IPI columns of the item rows and the IPI boxes for the
// IPI switch 1.
TEST_F(Quelbra, TheCompanysSwitches) {
  // marca says whether the invoice-type "XX" at 8/105 is expected. Only tipo 1 and 3 set it, and
  // an IPI value of 2 is expected to print like 0.
  struct Caso {
    int tipo;
    int ipi;
    bool marca;
  };
  // Marking the invoice as printed keeps its number at 004567 on every pass. The item gets IPI 5%
  // with 7,50 of IPI value and CST 000, so the IPI layout has values to show.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I';"
      "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET IPI = 5, IPI_VALOR = 7.5, CODIGO_SITUACAO_TRIBUTARIA = '000'");
  for (const Caso& caso :
       {Caso{0, 0, false}, Caso{1, 1, true}, Caso{2, 0, false}, Caso{3, 1, true}, Caso{4, 2, false}}) {
    SCOPED_TRACE(caso.tipo);
    sink.documents.clear();
    Parametros(caso.tipo, caso.ipi);
    Imprime();
    Celulas c = Cabecalho("004567");
    if (caso.marca) c.push_back({8, 105, "XX"});
    if (caso.ipi == 1) {
      // With the IPI switch at 1, the item row shifts left to make room for the CST, the IPI rate
      // 5,00 and the IPI value 7,50.
      Junta(c, {{28, 5, "   10101"},
                {28, 15, "CONTRAFILE"},
                {28, 70, "        ,000"},
                {28, 86, "000"},
                {28, 92, "KG"},
                {28, 95, "    010"},
                {28, 103, "     10,00"},
                {28, 127, "    100,00"},
                {28, 142, "0,00"},
                {28, 148, "5,00"},
                {28, 154, "    7,50"}});
      Junta(c, Rodape("004567", 116));
    } else {
      Junta(c, ItemSimples());
      // In the plain layout the CST 000 sits at 28/92, where the IPI layout puts the unit.
      c.push_back({28, 92, "000"});
      Junta(c, Rodape("004567"));
    }
    Junta(c, Resumo());
    EXPECT_EQ(Pagina0(), Pagina(c));
  }
}

TEST_F(Quelbra, TheTransportServiceBlockInPlaceOfTheSummary) {
  // A freight of 1500 at 12% with a base percentage of 20 gives a base of 300,00 and 36,00 of ICMS
  // to withhold.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', ALIQUOTA_FRETE = 12, FRETE = 1500");
  Parametros(0, 0, 20, 1);
  Imprime();
  Celulas c = Cabecalho("004567");
  Junta(c, ItemSimples());
  Celulas r = Rodape("004567");
  for (Celula& x : r)
    if (x.Linha == 47 && x.Coluna == 26) x.Texto = "1.500,00";
  Junta(c, r);
  Junta(c, {{57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
            {58, 10, "VALOR DA PRESTACAO R$            1.500,00"},
            {59, 10, "BASE DE CALCULO    R$              300,00"},
            {60, 10, "ICMS A SER RETIDO  R$               36,00"},
            {61, 10, "RESPONSAVEL PELO ICMS - "}});
  EXPECT_EQ(Pagina0(), Pagina(c));

  // With a base percentage of 0, or with the freight switch at 0, the ICMS summary header comes
  // back at 57/10 in place of the transport block.
  for (const auto& [percentual, frete] : {std::pair{0.0, 1}, std::pair{20.0, 0}}) {
    sink.documents.clear();
    Parametros(0, 0, percentual, frete);
    Imprime();
    EXPECT_EQ(Texto(57, 10), Resumo().front().Texto) << percentual << " " << frete;
  }
}

// The ICMS base and value give way to zeros under substituted ICMS, unless the company's line of business
// is "SOAP".
TEST_F(Quelbra, SubstitutedIcmsAndTheCompanysLineOfBusiness) {
  // A substituted ICMS row (tax type 3) with base 80 and tax 9 is added.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I';"
      "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "BASE_CALCULO, IMPOSTO_DEBITADO) VALUES (101, 3, 1, 80, 9)");
  for (const char* ramo : {"FRIGORIFICO", "SOAP"}) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_FIS.EMPRESA SET RAMO_ATIVIDADE = '%1' WHERE CODIGO_EMPRESA = 1").arg(ramo));
    Imprime();
    const bool soap = QString(ramo) == "SOAP";
    // Any line of business other than SOAP zeroes the ICMS base and value. The substituted base at
    // 45/85 shows 80,00 in both cases.
    EXPECT_EQ(Texto(45, 26), soap ? "100,00" : "0,00") << ramo;
    EXPECT_EQ(Texto(45, 60), soap ? "12,00" : "0,00") << ramo;
    EXPECT_EQ(Texto(45, 85), "80,00") << "the substituted base";
  }
}

TEST_F(Quelbra, IsentoForAPersonWithoutRuralProperty) {
  // Client 30 has no rural property linked to the invoice, so its registration box reads ISENTO.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', CODIGO_CLIENTE = 30");
  Imprime();
  EXPECT_EQ(Texto(21, 120), "ISENTO");
  sink.documents.clear();
  // Once the invoice points at rural property 7, the producer's registration '28.123' takes that
  // place.
  Run("INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, INSCRICAO_PRODUTOR) VALUES (7, '28.123');"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 7");
  Imprime();
  EXPECT_EQ(Texto(21, 120), "28.123");
}

TEST_F(Quelbra, FourteenRowsFitTheFifteenthRunsOn) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'; DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  for (int n : {14, 15}) {
    SCOPED_TRACE(n);
    sink.documents.clear();
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    // Items are recreated for each count, so the 14-row and 15-row runs do not add up.
    Itens(101, n);
    Imprime();
    // Page count is n - 13: 14 items need 1 page and 15 items need 2.
    ASSERT_EQ(sink.documents.at(0).pages.size(), std::size_t(n - 13));
    // Row 41 holds the last item that fits on page 1 in both runs.
    EXPECT_EQ(Texto(41, 15), "XXXXXXXXXX");
    if (n == 14) {
      EXPECT_EQ(Texto(42, 28), "");
      continue;
    }
    EXPECT_EQ(Texto(42, 28), "A TRANSPORTAR....    14,00");
    // On the continued page the boxes are struck out, while the invoice number still prints on the
    // stub and the head.
    EXPECT_EQ(Texto(45, 26), "******");
    EXPECT_EQ(Texto(68, 107), "004567");
    EXPECT_EQ(Texto(7, 148, 1), "004567");
    // Page 2 opens with the amount carried from page 1, and then the fifteenth item at row 28.
    EXPECT_EQ(Texto(27, 10, 1), "DE TRANSPORTE .....  14,00");
    EXPECT_EQ(Texto(28, 15, 1), "XXXXXXXXXX");
    EXPECT_EQ(Texto(45, 148, 1), "100,00");
  }
}

TEST_F(Quelbra, BodyObservationOnOneOrTwoLines) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  // The lengths sit on either side of the 120 and 150 boundaries. The text is 'A' followed by B's
  // and cut to the length by substr.
  for (int tamanho : {120, 121, 150, 151}) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = substr('A' || replace(RPAD('0', 600, '0'), '0', "
                "'B'), 1, %1)")
            .arg(tamanho));
    Imprime();
    // The first observation row holds at most 150 characters, so 151 splits into 150 and 1.
    EXPECT_EQ(Texto(41, 9).length(), std::min(tamanho, 150)) << tamanho;
    EXPECT_EQ(Texto(42, 9).length(), tamanho > 150 ? 1 : 0) << tamanho;
  }
}

// Company 6 with ICMS states its base before the receipt-stub request, after the additional observations;
// company 60 prints its order.
TEST_F(Quelbra, TheLinesOfCompaniesSixAndSixty) {
  // Company 6 gets ninety O's of additional observations and order 880.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', CODIGO_EMPRESA = 6, SEQUENCIAL_PEDIDO = 880, "
      "OBSERVACOES_ADICIONAIS = substr(replace(RPAD('0', 180, '0'), '0', 'O'), 1, 90)");
  Imprime();
  // The additional observations wrap at 80, so rows 61 and 62 hold 80 and 10 characters. This
  // pushes the ICMS base line to 63 and the stub request to 64.
  EXPECT_EQ(Texto(61, 1), QString(80, 'O'));
  EXPECT_EQ(Texto(62, 1), QString(10, 'O'));
  EXPECT_EQ(Texto(63, 10), "BASE ICMS(R$ 100,00)");
  EXPECT_EQ(Texto(64, 10), "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
  // Company 6 prints no order line.
  EXPECT_EQ(Texto(69, 115), "");
  sink.documents.clear();
  // For company 60 the stub request returns to row 62, and order 880 prints at 69/115.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 60, OBSERVACOES_ADICIONAIS = NULL");
  Imprime();
  EXPECT_EQ(Texto(62, 10), "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
  EXPECT_EQ(Texto(69, 115), "Pedido No. - 880");
}

TEST_F(Quelbra, ACancelledDialogOpensNothing) {
  // The queued result answers the print dialog with cancel.
  responder.QueueResult(ui::mrCancel);
  Imprime();
  EXPECT_TRUE(sink.documents.empty());
  // Situation A and sequence 4000 prove that neither the invoice nor the sequence was written.
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

}  // namespace
