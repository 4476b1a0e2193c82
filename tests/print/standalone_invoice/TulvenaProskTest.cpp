// The tulvena-prosk standalone invoice: 88 lines through the spooler, the amount in words and seven title
// rows on the first page, the body carried over pages of 32 and 31 rows with the head on each.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>

namespace {

// The time pattern in PaginaImpressa writes this style as 128, so it only matches if the two
// agree.
const int C20 = rdprint::Comp20;
const int C12 = rdprint::Comp12;

class TulvenaProsk : public StandaloneFixture {
 protected:
  TulvenaProsk() {
    // The operation's code carries a leading space, and the head prints it as "5.101". The
    // script's items are dropped so each test seeds its own.
    Run("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (' 5101', 'VENDA');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` items of 10,00, numbered from 1.
  void Itens(int quantos) {
    // Every item i belongs to invoice 101, with product i, description "ITEM i", quantity 2, unit
    // price 5 and total 10, so n items carry n × 10,00.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS, IPI) "
                "SELECT i, 101, i, 'ITEM ' || i, '000', 'CX', 2, 5, 10, 12, 0 FROM n")
            .arg(quantos));
  }
  void Imprime() {
    // The print reads the invoices selected under CHAVE 0, so 101 must be selected first.
    Seleciona({101});
    talvo::ImprimeNotaAvulsaTulvenaProsk(&form, form.RDprint);
  }
  std::size_t Paginas() const { return sink.documents.at(0).pages.size(); }
  // The page with the time of the print in its place as "hh:nn:ss".
  QStringList PaginaImpressa(std::size_t pagina) const {
    QStringList celulas = PaginaEstilos(pagina);
    static const QRegularExpression hora("^16/142 128 \\d\\d:\\d\\d:\\d\\d$");
    for (QString& c : celulas)
      if (hora.match(c).hasMatch()) c = CelulaEstilo(16, 142, C20, "hh:nn:ss");
    return celulas;
  }
  static QStringList Cabeca() {
    return {CelulaEstilo(3, 107, C20, "XX"),
            CelulaEstilo(3, 147, rdprint::Negrito | C12, "004567"),
            CelulaEstilo(83, 147, C12, "004567"),
            CelulaEstilo(9, 1, C20, "VENDA"),
            CelulaEstilo(9, 62, C20, "5.101"),
            CelulaEstilo(12, 1, C20, "501 - ACOUGUE BOM CORTE"),
            CelulaEstilo(12, 112, C20, "12.345.678/0001-95"),
            CelulaEstilo(12, 142, C20, "15/03/2023"),
            CelulaEstilo(14, 1, C20, "RUA A 10"),
            CelulaEstilo(14, 83, C20, "CENTRO"),
            CelulaEstilo(14, 120, C20, "01310-100"),
            CelulaEstilo(16, 1, C20, "SAO PAULO"),
            CelulaEstilo(16, 72, C20, "1133334444"),
            CelulaEstilo(16, 101, C20, "SP"),
            CelulaEstilo(16, 107, C20, "110042"),
            CelulaEstilo(16, 142, C20, "hh:nn:ss")};
  }
  // The amount in words and the title row appear on the first page only.
  static QStringList PrimeiraPagina() {
    return {CelulaEstilo(19, 17, C20, "CENTO E DEZ REAIS"), CelulaEstilo(18, 107, C20, "123-2"),
            CelulaEstilo(18, 130, C20, "14/04/2023"), CelulaEstilo(18, 149, C20, "    110,00")};
  }
  static QStringList Item(int i, int linha) {
    // arg(i, 8) right-aligns the number in 8 characters, e.g. 2 becomes "       2".
    return {CelulaEstilo(linha, 1, C20, QString("%1").arg(i, 8)),
            CelulaEstilo(linha, 10, C20, QString("ITEM %1").arg(i)),
            CelulaEstilo(linha, 73, C20, "000"),
            CelulaEstilo(linha, 79, C20, "CX"),
            CelulaEstilo(linha, 85, C20, "    0002"),
            CelulaEstilo(linha, 104, C20, "    5,0000"),
            CelulaEstilo(linha, 136, C20, "     10,00"),
            CelulaEstilo(linha, 150, C20, "12,0"),
            CelulaEstilo(linha, 157, C20, "0,0")};
  }
  // The totals, carrier and closing notes, all on the last page only.
  static QStringList Ultima() {
    return {CelulaEstilo(59, 17, C20, "100,00"),
            CelulaEstilo(59, 50, C20, "12,00"),
            CelulaEstilo(59, 82, C20, "0,00"),
            CelulaEstilo(59, 115, C20, "0,00"),
            CelulaEstilo(59, 150, C20, "100,00"),
            CelulaEstilo(61, 17, C20, "10,00"),
            CelulaEstilo(61, 50, C20, "0,00"),
            CelulaEstilo(61, 82, C20, "0,00"),
            CelulaEstilo(61, 115, C20, "0,00"),
            CelulaEstilo(61, 150, C20, "110,00"),
            CelulaEstilo(64, 3, C20, "RODOFRIO"),
            CelulaEstilo(64, 101, C20, "2"),
            CelulaEstilo(64, 135, C20, "ISENTO"),
            CelulaEstilo(66, 3, C20, " "),
            CelulaEstilo(68, 123, C20, "       ,00"),
            CelulaEstilo(68, 150, C20, "       ,00"),
            CelulaEstilo(71, 3, C20, "MERCADORIA PRODUZIDA POR FRIGO TESTE SIF 1234"),
            CelulaEstilo(83, 35, C20, "Cliente: 501 - ACOUGUE BOM CORTE"),
            CelulaEstilo(83, 100, C20, "Valor Total: 110,00")};
  }
  // On a page that carries over, the total boxes are filled with asterisks instead of values: 22
  // cells in all.
  static QStringList Riscos() {
    QStringList r;
    for (int linha : {59, 61})
      for (int coluna : {17, 50, 82, 115, 150}) r << CelulaEstilo(linha, coluna, C20, "********");
    for (int coluna : {3, 107, 135}) r << CelulaEstilo(64, coluna, C20, "********");
    r << CelulaEstilo(64, 101, C20, "*");
    for (int coluna : {3, 76, 135}) r << CelulaEstilo(66, coluna, C20, "********");
    r << CelulaEstilo(66, 129, C20, "**");
    for (int coluna : {5, 27, 125, 150}) r << CelulaEstilo(68, coluna, C20, "********");
    return r;
  }
  static FormaContinuada Forma() {
    return {[](std::size_t p) { return p == 0 ? Cabeca() + PrimeiraPagina() : Cabeca(); },
            Item,
            Ultima(),
            Riscos(),
            24,
            C20,
            10,
            "DE TRANSPORTE....           ",
            10,
            "A TRANSPORTAR....           "};
  }
};

TEST_F(TulvenaProsk, OneItemOnItsWholePageThroughTheSpooler) {
  // Turned off first, so the later check shows that the print turns it back on.
  form.RDprint->UsaGerenciadorImpr = false;
  Itens(1);
  Imprime();
  const rdprint::Document& d = sink.documents.at(0);
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(88, 165, rdprint::Oito, rdprint::S20cpp));
  EXPECT_TRUE(form.RDprint->UsaGerenciadorImpr);
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(PaginaImpressa(0), PaginasEsperadas(Forma(), {{1, 1, "", ""}})[0]);
  // A printed invoice moves to "I", and company 1's sequence holds the number shown as "004567".
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
}

struct Corpo {
  const char* caso;
  int itens;
  std::vector<Folha> folhas;
};

class TulvenaCorpo : public TulvenaProsk, public ::testing::WithParamInterface<Corpo> {};

TEST_P(TulvenaCorpo, ThirtyTwoRowsOnTheFirstPageThirtyOneOnTheOthers) {
  const Corpo& c = GetParam();
  Itens(c.itens);
  Imprime();
  const std::vector<QStringList> esperadas = PaginasEsperadas(Forma(), c.folhas);
  ASSERT_EQ(Paginas(), esperadas.size());
  for (std::size_t p = 0; p < esperadas.size(); ++p) EXPECT_EQ(PaginaImpressa(p), esperadas[p]) << "page " << p + 1;
}

// 32 rows fill the first page and 31 each later one. 33 items spill one row, 63 = 32 + 31 fills
// two pages, and 64 needs a third. Carried totals add up: 32 × 10,00 = 320,00 and 63 × 10,00 =
// 630,00.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TulvenaCorpo,
    ::testing::Values(
        Corpo{"ThirtyTwo", 32, {{1, 32, "", ""}}},
        Corpo{"ThirtyThree", 33, {{1, 32, "", "320,00"}, {33, 33, "320,00", ""}}},
        Corpo{"SixtyThree", 63, {{1, 32, "", "320,00"}, {33, 63, "320,00", ""}}},
        Corpo{"SixtyFour", 64, {{1, 32, "", "320,00"}, {33, 63, "320,00", "630,00"}, {64, 64, "630,00", ""}}}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(TulvenaProsk, DescriptionsObservationsAndTheFreightClauseAreBodyRows) {
  Itens(2);
  Run(QString("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '%1' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 1;"
              "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '     ' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 2;"
              "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%2', TIPO_FRETE = 'C', FRETE = 12.5")
          .arg(QString(45, 'A') + QString(45, 'B') + QString(10, 'C'), QString(150, 'O') + "P"));
  Imprime();
  EXPECT_EQ(Texto(24, 10), QString(45, 'A'));
  EXPECT_EQ(Texto(25, 10), QString(45, 'B'));
  EXPECT_EQ(Texto(26, 10), QString(10, 'C'));
  EXPECT_EQ(Texto(27, 1), "       2") << "a blank description takes the item line only";
  EXPECT_EQ(Texto(28, 7), QString(150, 'O'));
  EXPECT_EQ(Texto(29, 7), "P");
  EXPECT_EQ(Texto(30, 11), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 12,50");
  EXPECT_EQ(Texto(61, 17), "0,00") << "freight paid by the sender";
}

TEST_F(TulvenaProsk, SevenTitlesAndNoAmountInWordsForZero) {
  Itens(1);
  Run("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER; DELETE FROM TALVO_FIN.TITULO_RECEBER;"
      "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 8) "
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, "
      "DATA_VENCIMENTO, VALOR) SELECT 300 + i, '4567-' || i, 1, TO_DATE('2023-03-15', 'YYYY-MM-DD') + i, 1 FROM n;"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
      "SELECT SEQUENCIAL_TITULO_RECEBER, 101 FROM TALVO_FIN.TITULO_RECEBER;"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 0");
  Imprime();
  for (int t = 1; t <= 7; ++t) EXPECT_EQ(Texto(17 + t, 107), QString("4567-%1").arg(t));
  EXPECT_EQ(Texto(25, 107), "");
  for (int linha = 19; linha <= 23; ++linha) EXPECT_EQ(Texto(linha, 17), "") << linha;
}

TEST_F(TulvenaProsk, AnInvoiceOfACompanyWithoutItsRowIsNotPrinted) {
  Itens(1);
  // Without its company row, the invoice records no report and keeps status "A".
  Run("DELETE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  Imprime();
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");
}

}  // namespace
