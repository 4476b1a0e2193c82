// Editions virtonel and virtonel new: the host's key list, the number bound before the first line, the
// whole form, and the rows running on over further forms.
#include "ListFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace talvo {
// Each test hands it the fixture's form pointer; the tests expect one report for the whole key
// list in NotasSelecionadas, with each new invoice numbered from TALVO_MAT.NOTA_SAIDA_SEQUENCIA
// before its first line prints.
void ImprimeNotaSaidaVirtonel(host::TF_Nota_Faturada*& F_Nota_Faturada);
// The new edition reads the same form and key list. Its item columns differ from
// ImprimeNotaSaidaVirtonel's, it adds the IPI rate and value, and its customer document and
// address follow the rural property.
void ImprimeNotaSaidaVirtonelNovo(host::TF_Nota_Faturada*& F_Nota_Faturada);
}  // namespace talvo

using namespace talvo;

namespace {

// Every test and every loop case builds a fresh FrameFixture from this script. The sequence
// therefore starts at 41 and the first number bound is 42 each time, and no case sees another
// case's writes.
const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/virtonel.sql";

const QString Posto = "CODIGO DO POSTO FISCAL: ";

// The header of invoice 101 under number 42, on every page.
std::vector<TCelulaPagina> Cabecalho101() {
  // Cells are {line, column, text}. The invoice number sits at 3,130, and the fixture sequence of
  // 41 plus one gives the 42 written here.
  return {{3, 104, "X"},
          {3, 130, "42"},
          {8, 24, "VENDA DE PRODUCAO DO ESTA"},
          {8, 50, "5101"},
          {11, 24, "10- ACOUGUE BOM CORTE"},
          {11, 101, "12.345.678/0001-95"},
          {11, 126, "15/12/2026"},
          {13, 24, "RUA DAS FLORES 10"},
          {13, 81, "CENTRO"},
          {13, 109, "01001-000"},
          {13, 126, "16/12/2026"},
          {15, 24, "SAO PAULO"},
          {15, 75, "1133334444"},
          {15, 92, "SP"},
          {15, 102, "123456789"},
          {15, 126, " 12:00:00"}};
}

// The foot every page of invoice 101 carries.
std::vector<TCelulaPagina> Pe101() {
  // The number is printed again at 64,124, so a test that checks the number has to look at both
  // places.
  return {{50, 64, "DIVERSAS"}, {50, 83, "9001"},    {51, 55, "Ref. Pedido Nº OC-55"},
          {53, 78, Posto},      {59, 78, "7-SILVA"}, {64, 124, "42"}};
}

// Works on a copy of `a`, appends `b` and sorts through Ordenadas. The expected page then compares
// equal whatever order its pieces were listed in.
std::vector<TCelulaPagina> Mais(std::vector<TCelulaPagina> a, const std::vector<TCelulaPagina>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return Ordenadas(a);
}

// Invoice 101 alone, with no number stored, on one form. The whole page is checked cell by cell,
// then every row the numbering writes.
TEST(Virtonel, EveryCellOfTheFormAndTheInvoiceNumberedBeforeItPrints) {
  FrameFixture f{Script};
  f.form->NotasSelecionadas = "101";
  ImprimeNotaSaidaVirtonel(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  const rdprint::Document& d = f.sink.documents[0];
  // A 68-line by 137-column page at eight lines per inch and 17 characters per inch; these tests
  // never check other geometry.
  EXPECT_EQ(d.lines, 68);
  EXPECT_EQ(d.columns, 137);
  EXPECT_EQ(d.lpp, rdprint::Oito);
  EXPECT_EQ(d.defaultPitch, rdprint::S17cpp);
  ASSERT_EQ(d.pages.size(), 1u);
  const std::vector<TCelulaPagina> itens = {
      {16, 45, "Titulo : 42-1  VENC : 15/01/2027 Valor : 1022,5"},
      {19, 20, "(3)"},
      {19, 24, "   1234"},
      {19, 33, "PICANHA BOVINA RESFRIADA"},
      {19, 60, " 10"},
      {19, 65, "PC"},
      {19, 89, "000"},
      {19, 93, "KG"},
      {19, 95, "   100,000"},
      {19, 107, "     15,00"},
      {19, 122, "   1.500,00"},
      {19, 133, "  12%"},
      // A zero quantity prints nothing; a missing rate prints its sign alone.
      {20, 24, "   2345"},
      {20, 33, "ALCATRA"},
      {20, 65, "PC"},
      {20, 89, "040"},
      {20, 93, "KG"},
      {20, 95, "     1,000"},
      {20, 107, "     10,00"},
      {20, 122, "      10,00"},
      {20, 133, "    %"},
      {21, 33, "DESCONTO VL"},
      {21, 101, "      20,00"},
      {22, 24, "(3) ICMS CONFORME RICMS"},
      // The observation takes two lines; the order's note follows.
      {24, 24, "ENTREGAR PELA MANHA"},
      {39, 45, "MERCADORIA RESFRIADA"},
      {41, 24, "       1.500,00"},
      {41, 41, "         180,00"},
      {41, 72, "           0,00"},
      {41, 94, "           0,00"},
      {41, 105, "             1.510,00"},
      {43, 24, "          12,50"},
      {43, 52, "0,00"},
      {43, 94, "0,00"},
      {43, 105, "             1.522,50"},
      {46, 24, "TRANSPORTES RAPIDO"},
      {46, 91, "1"},
      {46, 95, "ABC1D23"},
      {46, 109, "SP"},
      {46, 114, "98765432000110"},
      {48, 24, "AV BRASIL 500"},
      {48, 81, "CAMPINAS"},
      {48, 114, "987654321"},
      {50, 30, "3"},
      {50, 46, "CAIXAS"},
      {50, 102, "  510,500"},
      {50, 119, "  500,000"},
      {58, 24, "ICMS do Frete R$ 1,50 , a ser recolhido em conta"},
      {59, 24, " grafica."},
  };
  // Header, foot and body together must be exactly the page. A stray or missing cell anywhere
  // fails the test.
  EXPECT_EQ(Pagina(f, 0, 0), Mais(Mais(Cabecalho101(), Pe101()), itens));

  // State I, series 1 and number 42 are written back to the invoice in one check.
  EXPECT_EQ(Valor(f,
                  "SELECT SITUACAO || '/' || SERIE || '/' || NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE "
                  "SEQUENCIAL_NOTA_SAIDA = 101"),
            "I/1/42");
  // The company's sequence moves from 41 to the number just used.
  EXPECT_EQ(Valor(f, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "42");
  // The invoice's receivable titles take the invoice number plus their installment: 42-1 and 42-2.
  EXPECT_EQ(f.db.Column("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER "
                        "WHERE SEQUENCIAL_TITULO_RECEBER IN (301, 302) ORDER BY 1"),
            (QStringList{"42-1", "42-2"}));
  // The order behind the invoice gets a print date, so the column must no longer be empty.
  EXPECT_FALSE(Valor(f, "SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isEmpty());
  // The form keeps the last number bound as ProximaNota.
  EXPECT_DOUBLE_EQ(f.form->ProximaNota, 42);
}

// Turning preview on must not skip the numbering. Two invoices each take the next number, 42 then
// 43, and the sequence ends at 43.
TEST(Virtonel, PreviewNumbersAndMarksTooAndEachInvoiceTakesTheNextNumber) {
  FrameFixture f{Script};
  f.form->RDprint1->OpcoesPreview.Preview = true;
  f.form->NotasSelecionadas = "102, 101";
  ImprimeNotaSaidaVirtonel(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  // One report, in the invoices' stored order, a new page for each.
  ASSERT_EQ(f.sink.documents[0].pages.size(), 2u);
  // Page order follows the stored invoices, not the "102, 101" order of the key list, so only the
  // numbers per page are checked.
  EXPECT_EQ(f.Texto(0, 3, 130, 0), "42");
  EXPECT_EQ(f.Texto(0, 3, 130, 1), "43");
  EXPECT_EQ(f.db.Column("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA "
                        "WHERE SEQUENCIAL_NOTA_SAIDA IN (101, 102) ORDER BY NOTA_SAIDA"),
            (QStringList{"42I", "43I"}));
  EXPECT_EQ(Valor(f, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "43");
}

TEST(Virtonel, AReprintAndAHostNumberWriteNothing) {
  struct Caso {
    const char* nome;
    const char* notas;
    double informada;
    QString numero;
  };
  for (const Caso& c : {Caso{"reprint", "103", 0, "7"}, Caso{"host number", "101", 500, "500"}}) {
    SCOPED_TRACE(c.nome);
    FrameFixture f{Script};
    f.form->NotasSelecionadas = c.notas;
    // NotaInformada and ProximaNota get the same value; for the reprint both are 0.
    f.form->NotaInformada = c.informada;
    f.form->ProximaNota = c.informada;
    ImprimeNotaSaidaVirtonel(f.form);
    // The number must match at the top and at the foot of the form.
    EXPECT_EQ(f.Texto(0, 3, 130), c.numero);
    EXPECT_EQ(f.Texto(0, 64, 124), c.numero);
    EXPECT_EQ(Valor(f, "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'"), "1");
    EXPECT_EQ(Valor(f, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "41");
  }
}

// Only six digits are printed. Sequence 999998 gives 999999 as usual. From 999999 the next number,
// 1000000, would print as 000000, so 1000001 is stored and 000001 printed. From 1000000 the next
// number is 1000001 anyway.
TEST(Virtonel, NumberWhoseSixDigitsWouldReadZerosIsSkipped) {
  struct Caso {
    int ultima;
    QString impresso;
    QString gravado;
  };
  for (const Caso& c :
       {Caso{999998, "999999", "999999"}, Caso{999999, "000001", "1000001"}, Caso{1000000, "000001", "1000001"}}) {
    SCOPED_TRACE(c.ultima);
    FrameFixture f{Script};
    f.db.RunScript(QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(c.ultima));
    f.form->NotasSelecionadas = "101";
    ImprimeNotaSaidaVirtonel(f.form);
    EXPECT_EQ(f.Texto(0, 3, 130), c.impresso);
    // Splitting the title line "Titulo : 42-1  VENC ..." on spaces, field 2 is the title number,
    // which carries the stored number and not the printed one.
    EXPECT_EQ(f.Texto(0, 16, 45).section(' ', 2, 2), c.gravado + "-1");
    EXPECT_EQ(Valor(f, "SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101"), c.gravado);
  }
}

// The numbering block is swapped for one that writes to a table that does not exist, so numbering
// fails partway through.
TEST(Virtonel, AFailureWhileNumberingRollsBackAndReleasesTheLock) {
  FrameFixture f{Script};
  // The real block is kept so the second half of the test can put it back.
  const QString bloco = f.form->Q_Atualiza_Nota->SQL().Text();
  f.form->Q_Atualiza_Nota->SQL().SetText("BEGIN UPDATE TALVO_MAT.NAO_EXISTE SET X = :nota; END;");
  f.form->NotasSelecionadas = "101";
  EXPECT_ANY_THROW(ImprimeNotaSaidaVirtonel(f.form));
  EXPECT_FALSE(f.form->RDprint1->RelatorioAberto());
  EXPECT_TRUE(f.sink.documents.empty());
  // The invoice is back to state A with no number, the sequence is still 41, and no report was
  // left open or sent.
  EXPECT_EQ(Valor(f,
                  "SELECT NVL(SITUACAO, '-') || '/' || NVL(NOTA_SAIDA, 0) FROM TALVO_MAT.NOTA_SAIDA "
                  "WHERE SEQUENCIAL_NOTA_SAIDA = 101"),
            "A/0");
  EXPECT_EQ(Valor(f, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "41");

  // Nothing is left locked: the next print numbers.
  f.form->Q_Atualiza_Nota->SQL().SetText(bloco);
  // A second print with the real block binds 42. That shows the failed attempt left neither a row
  // lock nor an open transaction in its way.
  ImprimeNotaSaidaVirtonel(f.form);
  EXPECT_EQ(Valor(f, "SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101"), "42");
}

// Any entry that is not a whole integer makes the list refused with EAbort. That covers text, an
// empty entry between commas and an SQL fragment. One message quoting the list is shown and no
// report follows. An empty or blank list prints nothing and raises nothing.
TEST(Virtonel, KeyListIsReadAsIntegersOrRefusedBeforeAnyStatement) {
  struct Caso {
    const char* lista;
    bool recusada;
    std::size_t relatorios;
  };
  for (const Caso& c :
       {Caso{"12; drop", true, 0}, Caso{"a,b", true, 0}, Caso{"101,,102", true, 0}, Caso{"101) OR (1=1", true, 0},
        Caso{"", false, 0}, Caso{"   ", false, 0}, Caso{" 101 ,101", false, 1}}) {
    SCOPED_TRACE(c.lista);
    FrameFixture f{Script};
    f.form->NotasSelecionadas = c.lista;
    if (c.recusada) {
      EXPECT_THROW(ImprimeNotaSaidaVirtonel(f.form), rtl::EAbort);
      ASSERT_EQ(f.responder.Shown().size(), 1u);
      EXPECT_TRUE(f.responder.Shown()[0].text.contains(c.lista));
    } else {
      ImprimeNotaSaidaVirtonel(f.form);
    }
    ASSERT_EQ(f.sink.documents.size(), c.relatorios);
    if (c.relatorios) {
      EXPECT_EQ(f.sink.documents[0].pages.size(), 1u);  // the repeated key prints once
    }
    EXPECT_EQ(Valor(f, "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'"), c.relatorios ? "2" : "1");
  }
}

// Invoice 102 with its rows: the last row of each page, the carried totals and the pages.
TEST(Virtonel, RowsRunOnOverFurtherFormsTwentyUnitsAPage) {
  struct Caso {
    int produtos;
    std::vector<int> ultimaLinha;  // of the rows, per page
  };
  for (const Caso& c : {Caso{20, {38}}, Caso{21, {38, 20}}, Caso{39, {38, 38}}, Caso{40, {38, 38, 20}}}) {
    SCOPED_TRACE(c.produtos);
    FrameFixture f{Script};
    ProdutosDeDez(f, 102, c.produtos);
    f.form->NotasSelecionadas = "102";
    ImprimeNotaSaidaVirtonel(f.form);
    ConfereFormas(f, {33, 20, 19, 39, 39, 32, 19, 32, {41, 24}, {43, 105}}, c.ultimaLinha);
    // The header and the number on every form.
    for (std::size_t p = 0; p < c.ultimaLinha.size(); ++p) {
      // The same number is on every form of the invoice, at the top and at the foot.
      EXPECT_EQ(f.Texto(0, 3, 130, p), "42");
      EXPECT_EQ(f.Texto(0, 64, 124, p), "42");
    }
  }
}

// A discount counts two units in one line: after 18 products it still fits, after 19 it goes over.
TEST(Virtonel, DiscountTakesTwoUnitsOfTheForm) {
  for (int produtos : {18, 19}) {
    SCOPED_TRACE(produtos);
    FrameFixture f{Script};
    ProdutosDeDez(f, 102, produtos);
    f.db.RunScript("INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (102, 'DS', 0, 5)");
    f.form->NotasSelecionadas = "102";
    ImprimeNotaSaidaVirtonel(f.form);
    const rdprint::Document& d = f.sink.documents.at(0);
    if (produtos == 18) {
      ASSERT_EQ(d.pages.size(), 1u);
      EXPECT_EQ(f.Texto(0, 37, 33), "DESCONTO DS");
      continue;
    }
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(f.Texto(0, 37, 33, 0), "ITEM 19");
    // The outgoing carry line goes on the line right after the last row printed, here 38, and not
    // on a fixed line.
    EXPECT_EQ(f.Texto(0, 38, 32, 0), "A TRANSPORTAR....    190,00");
    EXPECT_EQ(f.Texto(0, 19, 32, 1), "DE TRANSPORTE .....  190,00");
    EXPECT_EQ(f.Texto(0, 20, 33, 1), "DESCONTO DS");
  }
}

// On a form that is not the invoice's last, every total, transport and volume field is filled with
// asterisks. The carry line, the foot and the number still print. Customer 11 is a natural person
// shown with CPF and ISENTO.
TEST(Virtonel, ContinuationPageVoidsTheTotalsAndKeepsTheFoot) {
  FrameFixture f{Script};
  ProdutosDeDez(f, 102, 21);
  f.form->NotasSelecionadas = "102";
  ImprimeNotaSaidaVirtonel(f.form);
  std::vector<TCelulaPagina> esperada = {{3, 104, "X"},
                                         {3, 130, "42"},
                                         {8, 24, "VENDA DE PRODUCAO DO ESTA"},
                                         {8, 50, "5101"},
                                         {11, 24, "11- JOSE DA SILVA"},
                                         {11, 101, "123.456.789-01"},
                                         {11, 126, "15/12/2026"},
                                         {13, 24, "RUA B 2"},
                                         {13, 81, "VILA"},
                                         {13, 109, "13000-000"},
                                         {13, 126, "16/12/2026"},
                                         {15, 24, "CAMPINAS"},
                                         {15, 92, "SP"},
                                         {15, 102, "ISENTO"},
                                         {39, 32, "A TRANSPORTAR....    200,00"},
                                         {41, 24, "******"},
                                         {41, 52, "******"},
                                         {41, 72, "******"},
                                         {41, 94, "******"},
                                         {41, 115, "******"},
                                         {43, 24, "******"},
                                         {43, 52, "******"},
                                         {43, 94, "******"},
                                         {43, 115, "******"},
                                         {46, 24, "****************"},
                                         {46, 95, "*******"},
                                         {46, 114, "********"},
                                         {48, 24, "****************"},
                                         {48, 81, "*******"},
                                         {48, 114, "*********"},
                                         {50, 30, "***"},
                                         {50, 46, "*****"},
                                         {50, 64, "DIVERSAS"},
                                         {50, 83, "9002"},
                                         {50, 102, "*******"},
                                         {50, 119, "*******"},
                                         {53, 78, Posto},
                                         {59, 78, "7-SILVA"},
                                         {64, 124, "42"}};
  for (int i = 0; i < 20; ++i)
    for (const TCelulaPagina& c : std::vector<TCelulaPagina>{{19 + i, 24, "   2345"},
                                                             {19 + i, 33, QStringLiteral("ITEM %1").arg(i + 1)},
                                                             {19 + i, 60, "  1"},
                                                             {19 + i, 65, "PC"},
                                                             {19 + i, 93, "KG"},
                                                             {19 + i, 95, "     1,000"},
                                                             {19 + i, 107, "     10,00"},
                                                             {19 + i, 122, "      10,00"},
                                                             {19 + i, 133, "  12%"}})
      esperada.push_back(c);
  EXPECT_EQ(Pagina(f, 0, 0), Ordenadas(esperada));
}

TEST(Virtonel, BroughtForwardWaitsForATotalAboveZero) {
  FrameFixture f{Script};
  // Twenty rows of no value fill the first form; the two after them are worth 10,00 each.
  ProdutosDeDez(f, 102, 22);
  f.db.RunScript(
      "UPDATE TALVO_VEN.ITEM_SAIDA_PRODUTO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO < 1020");
  f.form->NotasSelecionadas = "102";
  ImprimeNotaSaidaVirtonel(f.form);
  ASSERT_EQ(f.sink.documents.at(0).pages.size(), 2u);
  EXPECT_EQ(f.Texto(0, 39, 32, 0), "A TRANSPORTAR....    0,00");
  EXPECT_EQ(f.Texto(0, 19, 33, 1), "ITEM 21");
  EXPECT_EQ(f.Texto(0, 20, 32, 1), "DE TRANSPORTE .....  10,00");
  EXPECT_EQ(f.Texto(0, 21, 33, 1), "ITEM 22");
}

TEST(VirtonelNovo, ItemColumnsWithIpi) {
  FrameFixture f{Script};
  f.form->NotasSelecionadas = "101";
  ImprimeNotaSaidaVirtonelNovo(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  // The new edition sends the report through the printer manager.
  EXPECT_TRUE(f.form->RDprint1->UsaGerenciadorImpr);
  const std::vector<TCelulaPagina> produto = {
      {19, 20, "(3)"},          {19, 24, "   1234"},    {19, 33, "PICANHA BOVINA RESFRIADA"},
      {19, 60, " 10"},          {19, 65, "PC"},         {19, 80, "000"},
      {19, 88, "KG"},           {19, 89, "   100,000"}, {19, 96, "     15,00"},
      {19, 111, "   1.500,00"}, {19, 123, "12%"},       {19, 127, " 5%"},
      {19, 129, "    75,00"},   {20, 24, "   2345"},    {20, 33, "ALCATRA"},
      {20, 65, "PC"},           {20, 80, "040"},        {20, 88, "KG"},
      {20, 89, "     1,000"},   {20, 96, "     10,00"}, {20, 111, "      10,00"},
      {20, 123, "  %"},         {20, 127, "  %"},       {20, 129, "     0,00"}};
  std::vector<TCelulaPagina> linhas;
  for (const TCelulaPagina& c : Pagina(f, 0, 0))
    if (std::get<0>(c) == 19 || std::get<0>(c) == 20) linhas.push_back(c);
  EXPECT_EQ(linhas, Ordenadas(produto));
}

// With a rural property on invoice 102, the new edition prints the property's CNPJ and address.
// The old edition still prints the customer's CPF.
TEST(VirtonelNovo, NaturalPersonAtARuralPropertyWithACnpjPrintsAsACompany) {
  {
    FrameFixture n{Script};
    n.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 102");
    n.form->NotasSelecionadas = "102";
    ImprimeNotaSaidaVirtonelNovo(n.form);
    EXPECT_EQ(n.Texto(0, 11, 101), "98.765.432/0001-10");
    EXPECT_EQ(n.Texto(0, 13, 24), "ESTRADA DO GADO KM 5");
  }
  // Virtonel prints the same customer by its person type.
  FrameFixture g{Script};
  g.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 102");
  g.form->NotasSelecionadas = "102";
  ImprimeNotaSaidaVirtonel(g.form);
  EXPECT_EQ(g.Texto(0, 11, 101), "987.654.320-00");
}

// Invoice 102 has its own transport. The carrier reads "O PROPRIO" and no carrier code prints. The
// order reference, the title line and the freight ICMS text are all left blank.
TEST(Virtonel, OwnTransportNoOrderReferenceAndNoTitle) {
  FrameFixture f{Script};
  f.form->NotasSelecionadas = "102";
  ImprimeNotaSaidaVirtonel(f.form);
  EXPECT_EQ(f.Texto(0, 44, 65), "CARGA PROPRIA");
  EXPECT_EQ(f.Texto(0, 46, 91), "");
  EXPECT_EQ(f.Texto(0, 46, 24), "O PROPRIO");
  EXPECT_EQ(f.Texto(0, 51, 55), "");  // "S/N"
  EXPECT_EQ(f.Texto(0, 16, 45), "");  // no title
  EXPECT_EQ(f.Texto(0, 58, 24), "");  // no freight ICMS
}

}  // namespace

namespace {

// A number already stored on the invoice, here 30, is printed and marked. The sequence is not
// touched.
TEST(Virtonel, NumberBoundByAPrintThatDidNotComeOutIsKeptAndMarked) {
  FrameFixture f{Script};
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 30 WHERE SEQUENCIAL_NOTA_SAIDA = 101");
  f.form->NotasSelecionadas = "101";
  ImprimeNotaSaidaVirtonel(f.form);
  EXPECT_EQ(f.Texto(0, 3, 130), "30");
  EXPECT_EQ(
      Valor(f, "SELECT SITUACAO || '/' || NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101"),
      "I/30");
  EXPECT_EQ(Valor(f, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "41");
}

}  // namespace
