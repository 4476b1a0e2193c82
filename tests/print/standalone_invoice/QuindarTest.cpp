// The company-3 layout: goods and services in their own areas, carried over continued pages.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>

namespace {

// Fixture for the quindar edition. Items are deleted first, so each test defines every goods and
// services row itself.
class Quindar : public StandaloneFixture {
 protected:
  Quindar() { Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO"); }
  void Imprime() {
    Seleciona({101});
    // Prints only the invoice selected by the line above.
    talvo::ImprimeNotaAvulsaQuindar(&form, form.RDprint);
  }
  // `quantos` items of one kind worth `valor` each, numbered from `primeiro`.
  void Itens(const char* tipo, int quantos, double valor, int primeiro = 1, int tamanho = 10, double irrf = 0) {
    // %2 is used twice, once as the first index and once in the stop condition. The rows run from
    // primeiro to primeiro + quantos - 1, and the item key is the index, so two calls with
    // distinct ranges do not clash. Each description is the type, then the index, then X's, cut to
    // tamanho; for example, P, 11 and 10 give "P11XXXXXXX". Quantity is 1, and both unit and total
    // are valor.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %2 + %3 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, "
                "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, IRRF) "
                "SELECT i, 101, '%1', substr('%6' || i || replace(RPAD('0', 2 * %5, '0'), '0', 'X'), 1, %5), 'UN', 1, "
                "%4, %4, "
                "%7 FROM n")
            .arg(tipo)
            .arg(primeiro)
            .arg(quantos)
            .arg(valor)
            .arg(tamanho)
            .arg(tipo)
            .arg(irrf));
  }
};

TEST_F(Quindar, AnEleventhGoodsRowCarriesTheTotalOfTenToTheNextPage) {
  // Ten goods fill rows 30 to 39. The eleventh forces a second page with 10 × 100 = 1.000,00
  // carried.
  Itens("P", 11, 100);
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  // Linhas(page, column) is compared as the list of rows holding a cell at that column.
  EXPECT_EQ(Linhas(0, 16), (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
  EXPECT_EQ(Texto(40, 28, 0), "A TRANSPORTAR....    1.000,00");
  EXPECT_EQ(Texto(69, 71, 0), "004567");
  EXPECT_EQ(Texto(66, 23, 0), "******");
  EXPECT_EQ(Texto(56, 144, 0), "") << "no services";
  EXPECT_EQ(Texto(5, 100, 1), "004567") << "the header again";
  EXPECT_FALSE(Texto(19, 114, 1).isEmpty()) << "with the server's time";
  EXPECT_EQ(Texto(26, 8, 1), "DE TRANSPORTE ..... 1.000,00");
  EXPECT_EQ(Texto(27, 16, 1), "P11XXXXXXX");
  EXPECT_EQ(Texto(26, 59, 1), "") << "the bills only on the first page";
  EXPECT_EQ(Texto(66, 141, 1), "100,00");
  EXPECT_EQ(Texto(66, 141, 0), "******") << "totals only on the last page, struck out on the others";
}

// Five services fill rows 52 to 56. The remaining two go to rows 53 and 54 of page 2, and the last
// page totals 70,00.
TEST_F(Quindar, SevenServicesFiveOnThePageTheRestCarriedOn) {
  Itens("S", 7, 10);
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Linhas(0, 20, 50), (std::vector<int>{52, 53, 54, 55, 56}));
  EXPECT_EQ(Texto(57, 28, 0), "A TRANSPORTAR....    50,00");
  EXPECT_EQ(Texto(56, 144, 0), "******");
  EXPECT_EQ(Texto(52, 2, 1), "DE TRANSPORTE ..... 50,00");
  EXPECT_EQ(Linhas(1, 20), (std::vector<int>{53, 54}));
  EXPECT_EQ(Texto(62, 144, 1), "     70,00");
}

TEST_F(Quindar, WithheldIncomeTaxOnceUnderEachServiceWithTheRunningTotal) {
  // Services worth 1000 each with 1% IRRF give 10,00 of tax per service, and the line shows the
  // running total.
  Itens("S", 2, 1000, 1, 10, 1);
  Itens("S", 1, 1000, 3, 170, 1);  // a description of three lines, printed over two passes
  Imprime();
  EXPECT_EQ(Texto(53, 8), "Imposto de Renda Retido na Fonte 1% : 10,00");
  EXPECT_EQ(Texto(55, 8), "Imposto de Renda Retido na Fonte 1% : 20,00");
  // The long one: three lines, then its tax line once, with its amount counted once.
  EXPECT_EQ(Linhas(0, 20), (std::vector<int>{52, 54, 56, 57, 58}));
  EXPECT_EQ(Texto(59, 8), "Imposto de Renda Retido na Fonte 1% : 30,00");
  EXPECT_EQ(Linhas(0, 8).size(), 6u) << "three quantities and three tax lines";
}

TEST_F(Quindar, TheLastGoodsRowHeldForManyServicesStillPrints) {
  Itens("P", 1, 100);
  // Services are numbered from 100 so their keys do not clash with the good's key 1.
  Itens("S", 13, 10, 100);
  Imprime();
  EXPECT_EQ(Texto(30, 16, 0), "P1XXXXXXXX");
  int servicos = 0;
  for (std::size_t p = 0; p < Paginas(); ++p) {
    // Every service row on every page must stay at or above row 57, and all 13 must appear exactly
    // once.
    for (int linha : Linhas(p, 20, 50)) {
      EXPECT_LE(linha, 57) << "page " << p;
      ++servicos;
    }
  }
  EXPECT_EQ(servicos, 13);
  EXPECT_EQ(Situacao(101), "I");
}

TEST_F(Quindar, GoodsNeverRunIntoTheBoxesBelowTheirArea) {
  // 25 goods × 3 lines = 75 description lines.
  Itens("P", 25, 10, 1, 100);  // three lines each
  Imprime();
  for (std::size_t p = 0; p < Paginas(); ++p)
    for (int linha : Linhas(p, 16)) EXPECT_LE(linha, 40) << "page " << p;
  int linhas = 0;
  for (std::size_t p = 0; p < Paginas(); ++p) linhas += int(Linhas(p, 16).size());
  EXPECT_EQ(linhas, 75) << "no piece of a description is lost";
}

TEST_F(Quindar, ServiceTotalsAndIss) {
  Itens("S", 2, 500);
  // Only item 2 carries ISS 5. Tax type 11 is debited 50 on the invoice.
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ISS = 5 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 2;"
      "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "IMPOSTO_DEBITADO) VALUES (101, 11, 1, 50)");
  Imprime();
  // The ISS rate prints at 56/144, the ISS value at 59/144, and the services total 2 × 500 at
  // 62/144.
  EXPECT_EQ(Texto(56, 144), "       5,0");
  EXPECT_EQ(Texto(59, 144), "     50,00");
  EXPECT_EQ(Texto(62, 144), "  1.000,00");
}

TEST_F(Quindar, MoreThanTwentyObservationLinesAreRefused) {
  Itens("P", 1, 100);
  // The good is tied to an ICMS group whose seven observation rows each hold 300 O's behind their
  // index. The state and region rows make those group rows apply to this invoice.
  Run("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "UPDATE TALVO_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1;"
      "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = 10101, CODIGO_SITUACAO_TRIBUTARIA = '000';"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
      "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 7) "
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) SELECT 1, 2, 1, '000', i || substr(replace(RPAD('0', 600, '0'), '0', "
      "'O'), "
      "1, 300) FROM n");
  // That is 21 lines, one over the limit of twenty.
  EXPECT_THROW(Imprime(), rtl::EAbort);  // 7 observations of three lines
  // The refusal must show its message, leave the invoice at situation A and close the report.
  EXPECT_EQ(responder.Shown().back().text, "A nota possui mais itens que o permitido!");
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_FALSE(form.RDprint->RelatorioAberto());

  Run("DELETE FROM TALVO_VEN.ITEM_GRUPO_ICMS WHERE OBSERVACAO LIKE '7%'");  // 6 of three lines, 2 of the body
  // The 134-character body brings the total to 20 lines, the limit itself, which must print.
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(QString(134, 'C')));
  Imprime();
  EXPECT_EQ(Situacao(101), "I");
}

TEST_F(Quindar, EachInvoiceStartsAfreshAndOneOfACompanyWithoutItsRowPrints) {
  Itens("P", 11, 100);
  // Invoice 102 gets number 4568. Company 9 and a single good are added for it.
  Nota(102, 4568);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 9 WHERE SEQUENCIAL_NOTA_SAIDA = 102;"
      "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, "
      "VALOR_TOTAL) VALUES (500, 102, 'P', 'OUTRA', 5)");
  Seleciona({101, 102});
  talvo::ImprimeNotaAvulsaQuindar(&form, form.RDprint);
  // The eleven goods of invoice 101 take two pages, and invoice 102 takes the third.
  ASSERT_EQ(Paginas(), 3u);
  EXPECT_EQ(Texto(5, 100, 2), "004568");
  // Page index 2 starts invoice 102 at the first goods row, with no amount carried in from 101.
  EXPECT_EQ(Texto(30, 16, 2), "OUTRA") << "from the first goods line, nothing carried";
  EXPECT_EQ(Texto(26, 8, 2), "");
  EXPECT_EQ(Situacao(102), "I");
}

TEST_F(Quindar, ACancelledPrintDialogOpensNothingAndWritesNothing) {
  Itens("P", 1, 100);
  // The print dialog is answered with cancel.
  responder.QueueResult(ui::mrCancel);
  Imprime();
  EXPECT_EQ(responder.Shown().at(0).kind, ui::DialogKind::PrintDialog);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");
  // The report must not be left open after a cancel.
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

// The whole pages of an invoice of `produtos` goods and `servicos` services of 100,00 and 10,00 each: the
// first page's rows, then the rest on the second.
struct PaginasQuindar {
  const char* caso;
  int produtos, servicos;
  std::size_t paginas;
};

// gtest uses this to show only the case name when a parameter is printed.
void PrintTo(const PaginasQuindar& c, std::ostream* os) { *os << c.caso; }

class QuindarPaginas : public Quindar, public ::testing::WithParamInterface<PaginasQuindar> {
 protected:
  // Default style of every expected cell in these pages.
  static constexpr int F = rdprint::Comp20;
  // Only one thousands separator is inserted, and the remainder is zero-padded to three digits.
  // For example, 50 gives "50,00", 1000 gives "1.000,00" and 1005 gives "1.005,00".
  static QString Reais(int v) {
    return v < 1000 ? QString("%1,00").arg(v) : QString("%1.%2,00").arg(v / 1000).arg(v % 1000, 3, 10, QChar('0'));
  }
  static QString C(int linha, int coluna, const QString& texto, int estilo = F) {
    return CelulaEstilo(linha, coluna, estilo, texto);
  }
  // The page with the server's time, which changes from run to run, in its place as "hh:nn:ss".
  QStringList PaginaImpressa(std::size_t pagina) const {
    QStringList celulas = PaginaEstilos(pagina);
    // Only the cell at 19/114 holding a clock time is replaced, so it matches the placeholder
    // Cabeca puts on later pages.
    static const QRegularExpression hora("^19/114 128 \\d\\d:\\d\\d:\\d\\d$");
    for (QString& c : celulas)
      if (hora.match(c).hasMatch()) c = C(19, 114, "hh:nn:ss");
    return celulas;
  }
  static QStringList Cabeca(std::size_t pagina) {
    QStringList c = {C(5, 100, "004567", rdprint::Expandido),
                     C(7, 102, "XX"),
                     C(12, 58, "5.101"),
                     C(15, 12, "501 - ACOUGUE BOM CORTE"),
                     C(15, 110, "12.345.678/0001-95"),
                     C(15, 144, "15/03/2023"),
                     C(17, 12, "RUA A 10"),
                     C(17, 86, "CENTRO"),
                     C(17, 120, "01310-100"),
                     C(19, 12, "SAO PAULO"),
                     C(19, 80, "1133334444"),
                     C(19, 97, "SP"),
                     C(19, 104, "110042")};
    // The bill cells at column 59 appear on the first page only. Later pages show the time
    // instead.
    if (pagina == 0)
      c << C(26, 59, "               123-2") << C(28, 59, "          14/04/2023") << C(29, 59, "              110,00");
    else
      c << C(19, 114, "hh:nn:ss");
    return c;
  }
  static QStringList Produto(int i, int linha) {
    // "P" plus the index, padded with X to 10, equals what Itens stores with tamanho 10; for
    // example, i = 1 gives "P1XXXXXXXX".
    return {C(linha, 16, QString("P%1").arg(i).leftJustified(10, 'X')),
            C(linha, 64, "    001"),
            C(linha, 84, "UN"),
            C(linha, 91, "   ,00"),
            C(linha, 104, "   100,00"),
            C(linha, 125, "    100,00"),
            C(linha, 139, "0"),
            C(linha, 144, "0,0")};
  }
  static QStringList Servico(int i, int linha) {
    // The services are inserted from index 100, so service i is named S(99 + i); for example, i =
    // 1 gives "S100XXXXXX".
    return {C(linha, 8, "    001"), C(linha, 20, QString("S%1").arg(99 + i).leftJustified(10, 'X')),
            C(linha, 108, "    10,00"), C(linha, 125, "     10,00")};
  }
  // The last page's boxes, with its services' ISS when it has services.
  static QStringList Ultima(int servicos) {
    QStringList c = {C(66, 23, "100,00"),
                     C(66, 52, "12,00"),
                     C(66, 83, "0,00"),
                     C(66, 111, "0,00"),
                     C(66, 141, "100,00"),
                     C(68, 23, "10,00"),
                     C(68, 52, "0,00"),
                     C(68, 83, "0,00"),
                     C(68, 111, "0,00"),
                     C(68, 141, "110,00"),
                     C(71, 12, "RODOFRIO"),
                     C(71, 93, "2"),
                     C(71, 130, "ISENTO"),
                     C(73, 12, " "),
                     C(75, 116, ",000"),
                     C(75, 141, ",000"),
                     C(79, 93, "   5101"),
                     C(79, 97, "      100,00"),
                     C(79, 111, "TRIBUTADA INTEGRALME  "),
                     C(79, 129, "       12,00"),
                     C(79, 146, "12,00"),
                     C(80, 92, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"),
                     C(85, 91, "-")};
    // ISS rate and value print as zeros, and the services total is 10 per service, right-justified
    // to 10 characters.
    if (servicos)
      c << C(56, 144, "       0,0") << C(59, 144, "      0,00")
        << C(62, 144, QString("%1,00").arg(servicos * 10).rightJustified(10));
    return c;
  }
  // A page that goes on: each box its last page fills struck out where it stands, none inside the areas,
  // and the invoice's number.
  static QStringList Riscos(bool servicos) {
    QStringList c;
    // Each of the ten tax boxes on rows 66 and 68 is struck with six asterisks at its own column.
    for (int linha : {66, 68})
      for (int coluna : {23, 52, 83, 111, 141}) c << C(linha, coluna, "******");
    c << C(71, 12, QString(16, '*')) << C(71, 93, "**") << C(71, 98, QString(8, '*')) << C(71, 130, QString(8, '*'))
      << C(73, 12, QString(16, '*')) << C(73, 87, QString(16, '*')) << C(73, 114, "***") << C(73, 133, QString(9, '*'))
      << C(75, 15, "***") << C(75, 30, "*****") << C(75, 116, QString(7, '*')) << C(75, 141, QString(7, '*'))
      << C(69, 71, "004567", rdprint::Expandido);
    // The three service boxes at column 144 are struck only when the invoice has services.
    if (servicos)
      for (int linha : {56, 59, 62}) c << C(linha, 144, "******");
    return c;
  }
};

TEST_P(QuindarPaginas, AContinuedPageStrikesTheLastPagesBoxesWhereTheyStand) {
  const PaginasQuindar& c = GetParam();
  Itens("P", c.produtos, 100);
  if (c.servicos) Itens("S", c.servicos, 10, 100);
  Imprime();
  std::vector<QStringList> esperadas;
  // The first page takes at most 10 goods and 5 services.
  const int produtosPrimeira = std::min(c.produtos, 10), servicosPrimeira = std::min(c.servicos, 5);
  QStringList primeira = Cabeca(0);
  // Goods start at row 30 and services at row 52 on the first page.
  for (int i = 1; i <= produtosPrimeira; ++i) primeira += Produto(i, 29 + i);
  for (int i = 1; i <= servicosPrimeira; ++i) primeira += Servico(i, 51 + i);
  if (c.paginas == 1) {
    primeira += Ultima(c.servicos);
    esperadas.push_back(primeira);
  } else {
    primeira += Riscos(c.servicos > 0);
    // The carry-out line takes the row just below the last good, for example row 40 after ten
    // goods, with their sum formatted by Reais.
    primeira << C(30 + produtosPrimeira, 28, QString("A TRANSPORTAR....    %1").arg(Reais(produtosPrimeira * 100)));
    if (c.servicos) primeira << C(57, 28, QString("A TRANSPORTAR....    %1,00").arg(servicosPrimeira * 10));
    QStringList segunda = Cabeca(1) + Ultima(c.servicos);
    segunda << C(26, 8, QString("DE TRANSPORTE ..... %1").arg(Reais(produtosPrimeira * 100)));
    // On the second page goods resume at row 27 (16 + 11) and services at row 53 (47 + 6).
    for (int i = produtosPrimeira + 1; i <= c.produtos; ++i) segunda += Produto(i, 16 + i);
    if (c.servicos) segunda << C(52, 2, QString("DE TRANSPORTE ..... %1,00").arg(servicosPrimeira * 10));
    for (int i = servicosPrimeira + 1; i <= c.servicos; ++i) segunda += Servico(i, 47 + i);
    esperadas.push_back(primeira);
    esperadas.push_back(segunda);
  }
  ASSERT_EQ(Paginas(), c.paginas);
  for (std::size_t p = 0; p < esperadas.size(); ++p) {
    // The expected cells are built in drawing order and sorted before the comparison.
    esperadas[p].sort();
    const QStringList impressa = PaginaImpressa(p);
    EXPECT_EQ(impressa, esperadas[p]) << "page " << p + 1 << Diferencas(impressa, esperadas[p]);
  }
}

// Each pair sits on one side of an area's capacity: 10 goods against 11, and 5 services against 6
// next to one good.
INSTANTIATE_TEST_SUITE_P(Boundaries, QuindarPaginas,
                         ::testing::Values(PaginasQuindar{"TenGoods", 10, 0, 1},
                                           PaginasQuindar{"ElevenGoods", 11, 0, 2},
                                           PaginasQuindar{"FiveServices", 1, 5, 1},
                                           PaginasQuindar{"SixServices", 1, 6, 2}),
                         [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
