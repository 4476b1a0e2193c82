// The caldrix standalone invoice: the form's print dialog, the number taken at print (never one whose six
// printed digits are zero), and items running on over pages with their total carried.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>

namespace {

const int N10 = rdprint::Normal;
const int C12 = rdprint::Comp12;

// Fixture for the caldrix standalone invoice. It seeds the database so every test starts with no
// service items. It also builds the expected cells that PaginasEsperadas assembles into whole
// pages.
class Caldrix : public StandaloneFixture {
 protected:
  Caldrix() {
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0;"
        "UPDATE TALVO_VEN.ENTIDADE SET RG_INSCRICAO = '110042490114' WHERE ID_ENTIDADE = 1;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
        "VALUES (' 5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` items of 10,00 numbered from 1, the first one's description of `primeira` characters.
  void Itens(int quantos, int primeira = 10, int chave = 101) {
    // The recursive CTE yields i = 1..quantos with keys chave*1000+i, so item 14 of invoice 101 is
    // 101014. Each item totals 10, so fourteen items carry 140,00. Item 1 is 'D1' plus 2*primeira
    // X's cut to primeira characters: with 10 that is "D1XXXXXXXX", the description Forma expects.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS) "
                "SELECT %3 * 1000 + i, %3, i, CASE WHEN i = 1 THEN substr('D1' || replace(RPAD('0', 2 * %2, '0'), '0', "
                "'X'), 1, %2) ELSE 'ITEM ' || i END, '000', 'KG', 2, 1.5, 5, 10, 12 FROM n")
            .arg(quantos)
            .arg(primeira)
            .arg(chave));
  }
  // Selects the given invoices, then runs the caldrix print on the form and its RDprint.
  void Imprime(std::initializer_list<int> chaves = {101}) {
    Seleciona(chaves);
    talvo::ImprimeNotaAvulsaCaldrix(&form, form.RDprint);
  }
  // Pages of the first captured document; at() throws if nothing was printed. When several
  // invoices print together, they all land in this one document.
  std::size_t Paginas() const { return sink.documents.at(0).pages.size(); }
  // The page with the server's time, which changes from run to run, in its place as "hh:nn".
  QStringList PaginaImpressa(std::size_t pagina) const {
    QStringList celulas = PaginaEstilos(pagina);
    for (QString& c : celulas) {
      // The header's time cell at row 14, column 86 is rebuilt with "hh:nn", so it compares equal
      // to Cabeca's cell.
      static const QRegularExpression hora("^14/086 32 \\d\\d:\\d\\d$");
      if (hora.match(c).hasMatch()) c = CelulaEstilo(14, 86, C12, "hh:nn");
    }
    return celulas;
  }

  // "004001" is the next number after the fixture's sequence 4000, zero-padded to six digits; it
  // appears at row 3 and again in Pe at row 61.
  static QStringList Cabeca(const QString& numero = "004001") {
    return {CelulaEstilo(3, 60, N10, "XX"),
            CelulaEstilo(3, 86, N10, numero),
            CelulaEstilo(8, 2, N10, " 5101-VENDA DE PRODUCAO D"),
            CelulaEstilo(8, 30, N10, " 5101"),
            CelulaEstilo(11, 2, N10, "ACOUGUE BOM CORTE"),
            CelulaEstilo(11, 62, N10, "12.345.678/0001-95"),
            CelulaEstilo(11, 85, N10, "15/03/2023"),
            CelulaEstilo(13, 2, N10, "RUA A 10"),
            CelulaEstilo(13, 53, N10, "CENTRO"),
            CelulaEstilo(13, 73, N10, "01310-100"),
            CelulaEstilo(14, 86, C12, "hh:nn"),
            CelulaEstilo(15, 2, N10, "SAO PAULO"),
            CelulaEstilo(15, 38, N10, "1133334444"),
            CelulaEstilo(15, 57, N10, "SP"),
            CelulaEstilo(15, 62, N10, "110.042.490.114")};
  }
  // One item row at the given line: the index is right-aligned in five characters and the
  // description starts at column 7. Every other value comes from Itens' fixed quantity, weight,
  // unit price, total and ICMS.
  static QStringList Item(int i, int linha, const QString& descricao = {}) {
    return {CelulaEstilo(linha, 1, C12, QString("%1").arg(i, 5)),
            CelulaEstilo(linha, 7, C12, descricao.isEmpty() ? QString("ITEM %1").arg(i) : descricao),
            CelulaEstilo(linha, 51, C12, "000"),
            CelulaEstilo(linha, 55, C12, "KG"),
            CelulaEstilo(linha, 57, C12, "    002"),
            CelulaEstilo(linha, 65, C12, "  1,50"),
            CelulaEstilo(linha, 72, C12, "    5,00"),
            CelulaEstilo(linha, 83, C12, "     10,00"),
            CelulaEstilo(linha, 94, C12, "12")};
  }
  static QStringList Pe(const QString& numero = "004001") { return {CelulaEstilo(61, 86, N10, numero)}; }
  // Totals block cells at rows 41 to 50. These values stay the same whatever the item count, since
  // every Continuacao case uses the same Ultima.
  static QStringList Ultima() {
    return {
        CelulaEstilo(41, 8, N10, "100,00"),  CelulaEstilo(41, 24, N10, "12,00"),   CelulaEstilo(41, 50, N10, "0,00"),
        CelulaEstilo(41, 70, N10, "0,00"),   CelulaEstilo(41, 82, N10, "100,00"),  CelulaEstilo(43, 8, N10, "10,00"),
        CelulaEstilo(43, 24, N10, "0,00"),   CelulaEstilo(43, 50, N10, "0,00"),    CelulaEstilo(43, 70, N10, "0,00"),
        CelulaEstilo(43, 82, N10, "110,00"), CelulaEstilo(46, 2, N10, "RODOFRIO"), CelulaEstilo(46, 56, N10, "2"),
        CelulaEstilo(46, 75, N10, "ISENTO"), CelulaEstilo(48, 2, N10, " "),        CelulaEstilo(50, 67, N10, ",000"),
        CelulaEstilo(50, 84, N10, ",000")};
  }
  // Asterisk fills at the totals positions: ten cells over rows 41 and 43 at Ultima's five
  // columns, plus the fills of rows 46 to 50.
  static QStringList Riscos() {
    QStringList r;
    for (int linha : {41, 43})
      for (int coluna : {8, 24, 50, 70, 82}) r << CelulaEstilo(linha, coluna, C12, "******");
    r << CelulaEstilo(46, 2, C12, QString(16, '*')) << CelulaEstilo(46, 56, C12, "**")
      << CelulaEstilo(46, 59, C12, QString(8, '*')) << CelulaEstilo(46, 75, C12, QString(8, '*'))
      << CelulaEstilo(48, 2, C12, QString(16, '*')) << CelulaEstilo(48, 48, C12, QString(16, '*'))
      << CelulaEstilo(48, 71, C12, "***") << CelulaEstilo(48, 75, C12, QString(9, '*'))
      << CelulaEstilo(50, 10, C12, "***") << CelulaEstilo(50, 20, C12, "*****")
      << CelulaEstilo(50, 67, C12, QString(7, '*')) << CelulaEstilo(50, 84, C12, QString(7, '*'));
    return r;
  }
  // Item rows start at row 19, which also holds the brought-forward text at column 10. The carried
  // text goes at row 33, column 28, just below the first page's fourteen rows 19 to 32. Every page
  // gets the same header and footer, whatever its index.
  static FormaContinuada Forma() {
    return {[](std::size_t) { return Cabeca() + Pe(); },
            [](int i, int linha) { return Item(i, linha, i == 1 ? "D1XXXXXXXX" : QString()); },
            Ultima(),
            Riscos(),
            19,
            C12,
            10,
            "DE TRANSPORTE .....  ",
            28,
            "A TRANSPORTAR....    "};
  }
};

// One item fits a single 66 by 96 page. The invoice takes 4001 from sequence 4000, becomes printed
// ('I'), and the sequence advances to the number used.
TEST_F(Caldrix, OneInvoiceTakesTheNextNumberOnItsWholePage) {
  Itens(1);
  Imprime();
  const rdprint::Document& d = sink.documents.at(0);
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.defaultPitch), std::tuple(66, 96, rdprint::S12cpp));
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(PaginaImpressa(0), PaginasEsperadas(Forma(), {{1, 1, "", ""}})[0]);
  // The form's own dialog, never the component's set-up.
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::PrintDialog);

  // NOTA_SAIDA and SITUACAO concatenated, so "4001I" checks both number and state in one value.
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA").toString(), "4001I");
  EXPECT_EQ(Sequencia(1).toInt(), 4001);
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "4001-2");
}

// An invoice not yet numbered holds 0; one printed before, its own number.
struct Numeracao {
  // Becomes the instantiated test's name.
  const char* caso;
  int controla;
  const char* situacao;
  // NOTA_SAIDA stored before printing; 0 for an invoice not yet numbered.
  int guardado;
  int sequencia;
  QString esperado;  // at lines 3 and 61
  // Style expected at both number cells.
  int estilo;
  QString gravado;  // NOTA_SAIDA and SITUACAO after the print
  int sequenciaDepois;
};

class CaldrixNumeracao : public Caldrix, public ::testing::WithParamInterface<Numeracao> {};

TEST_P(CaldrixNumeracao, TheNumberAndItsPrintedForm) {
  const Numeracao& n = GetParam();
  Itens(1);
  // These updates have no WHERE clause, so every invoice row and the setting change.
  Run(QString("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = %1;"
              "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = '%2', NOTA_SAIDA = %3;"
              "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %4 WHERE CODIGO_EMPRESA = 1")
          .arg(n.controla)
          .arg(n.situacao)
          .arg(n.guardado)
          .arg(n.sequencia));
  Imprime();
  EXPECT_EQ(Texto(3, 86), n.esperado);
  EXPECT_EQ(Texto(61, 86), n.esperado);
  EXPECT_EQ(Estilos(3, 86), n.estilo);
  EXPECT_EQ(Estilos(61, 86), n.estilo);
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA").toString(), n.gravado);
  EXPECT_EQ(Sequencia(1).toInt(), n.sequenciaDepois);
}

// 999999 printed leaves the next number 1000000, whose six printed digits are zero, so it is
// skipped for 1000001, printed "000001". In these cases, numbers past six digits print their last
// six in C12. A printed invoice keeps its number and leaves the sequence alone. A controlled form
// keeps its number too, but the sequence is set to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaldrixNumeracao,
    ::testing::Values(Numeracao{"Next", 0, "A", 0, 4711, "004712", N10, "4712I", 4712},
                      Numeracao{"LastOfSixDigits", 0, "A", 0, 999998, "999999", N10, "999999I", 999999},
                      Numeracao{"SixZerosSkipped", 0, "A", 0, 999999, "000001", C12, "1000001I", 1000001},
                      Numeracao{"SixZerosSkippedAgain", 0, "A", 0, 1999999, "000001", C12, "2000001I", 2000001},
                      Numeracao{"PastSixZeros", 0, "A", 0, 1000001, "000002", C12, "1000002I", 1000002},
                      Numeracao{"CancelledTakesANumber", 0, "C", 0, 4000, "004001", N10, "4001I", 4001},
                      Numeracao{"PrintedKeepsItsOwn", 0, "I", 4567, 4000, "004567", N10, "4567I", 4000},
                      Numeracao{"ControlledFormsKeepTheirs", 1, "A", 4567, 4000, "004567", N10, "4567I", 4567}),
    [](const auto& info) { return std::string(info.param.caso); });

struct Continuacao {
  const char* caso;
  int itens;
  // Each Folha gives a page's first and last item, the brought-forward total and the carried
  // total; an empty string means no such text.
  std::vector<Folha> folhas;
};

class CaldrixContinuacao : public Caldrix, public ::testing::WithParamInterface<Continuacao> {};

TEST_P(CaldrixContinuacao, FourteenRowsOnTheFirstPageThirteenOnTheOthers) {
  const Continuacao& c = GetParam();
  Itens(c.itens);
  Imprime();
  const std::vector<QStringList> esperadas = PaginasEsperadas(Forma(), c.folhas);
  ASSERT_EQ(Paginas(), esperadas.size());
  for (std::size_t p = 0; p < esperadas.size(); ++p) EXPECT_EQ(PaginaImpressa(p), esperadas[p]) << "page " << p + 1;
  // Breaking over pages still leaves the invoice marked printed.
  EXPECT_EQ(Situacao(101), "I");
}

// After the first page, each page has thirteen item rows (20 to 32) below the brought-forward row.
// With 27 items, item 27 fills page two's last row and the total is still carried. A third page
// then opens with 270,00 and the item range 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CaldrixContinuacao,
    ::testing::Values(
        Continuacao{"Fourteen", 14, {{1, 14, "", ""}}},
        Continuacao{"Fifteen", 15, {{1, 14, "", "140,00"}, {15, 15, "140,00", ""}}},
        Continuacao{"TwentySevenFillTheSecondPage",
                    27,
                    {{1, 14, "", "140,00"}, {15, 27, "140,00", "270,00"}, {1, 0, "270,00", ""}}},
        Continuacao{"TwentyEight", 28, {{1, 14, "", "140,00"}, {15, 27, "140,00", "270,00"}, {28, 28, "270,00", ""}}}),
    [](const auto& info) { return std::string(info.param.caso); });

// A continuation row of a description counts on the page it lands on, also after a break.
TEST_F(Caldrix, DescriptionRowsCountOnThePageTheyLandOn) {
  Itens(27);
  // Item 14 gets 'ITEM 14' plus 34 Y's, 41 characters. The form prints 40 characters per row, so
  // the 41st spills onto a second row.
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ITEM 14' || substr(replace(RPAD('0', 80, '0'), '0', 'Y'), "
      "1, 34) WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 101014");
  Imprime();
  ASSERT_EQ(Paginas(), 3u);
  // Item 14 is the first page's fourteenth row, so the spill row moves to page two. There it takes
  // row 20, right after the brought-forward row.
  EXPECT_EQ(Texto(32, 7, 0), "ITEM 14" + QString(33, 'Y'));
  EXPECT_EQ(Texto(33, 28, 0), "A TRANSPORTAR....    140,00");
  EXPECT_EQ(Texto(19, 10, 1), "DE TRANSPORTE .....  140,00");
  EXPECT_EQ(Texto(20, 7, 1), "Y") << "its 41st character";
  EXPECT_EQ(Texto(32, 7, 1), "ITEM 26");
  // The spill row uses one of page two's thirteen, leaving room for items 15 to 26 only, 120,00 on
  // top of 140,00.
  EXPECT_EQ(Texto(33, 28, 1), "A TRANSPORTAR....    260,00") << "thirteen rows with the continuation row";
  EXPECT_EQ(Texto(20, 7, 2), "ITEM 27");
}

// Nothing is carried while the total is 0, and the brought-forward total only ever opens a page.
TEST_F(Caldrix, AZeroTotalIsNotCarriedNorBroughtInLater) {
  Itens(16);
  // Items 1 to 14 total zero, so the first page ends with a running total of 0.
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET VALOR_TOTAL = 0 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO <= 101014");
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(33, 28, 0), "");
  EXPECT_EQ(Texto(19, 7, 1), "ITEM 15");
  EXPECT_EQ(Texto(20, 7, 1), "ITEM 16");
  // Column 10 stays empty on rows 20 and 21, so no brought-forward text appears after items start,
  // even once the total is nonzero.
  EXPECT_EQ(Texto(20, 10, 1), "");
  EXPECT_EQ(Texto(21, 10, 1), "");
}

TEST_F(Caldrix, BodyAndAdditionalObservationsInTheirPieces) {
  Itens(1);
  // Body observations break into 90-character rows from row 34. Additional observations break into
  // 42-character rows from row 53, printed in C12.
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1', OBSERVACOES_ADICIONAIS = '%2'")
          .arg(QString(90, 'A') + QString(5, 'B'), QString(42, 'C') + QString(50, 'D')));
  Imprime();
  EXPECT_EQ(Texto(34, 7), QString(90, 'A'));
  EXPECT_EQ(Texto(35, 7), "BBBBB");
  EXPECT_EQ(Texto(53, 1), QString(42, 'C'));
  EXPECT_EQ(Texto(54, 1), QString(42, 'D'));
  EXPECT_EQ(Texto(55, 1), QString(8, 'D'));
  EXPECT_EQ(Estilos(53, 1), C12);

  // Marked 'I' so the reprint keeps its number. The sink is cleared so the checks read the new
  // document; 80 characters fit one row, leaving row 35 empty.
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1', SITUACAO = 'I'").arg(QString(80, 'E')));
  sink.documents.clear();
  Imprime();
  EXPECT_EQ(Texto(34, 7), QString(80, 'E'));
  EXPECT_EQ(Texto(35, 7), "");
}

TEST_F(Caldrix, TwoInvoicesTakeConsecutiveNumbersAndStartAfresh) {
  Itens(15);
  // Adds a second invoice, 102, with one item keyed 102001.
  Nota(102, 0);
  Itens(1, 10, 102);
  Imprime({101, 102});
  ASSERT_EQ(Paginas(), 3u);
  // Page index 2 is the second invoice's first page, numbered right after the first invoice's
  // 4001.
  EXPECT_EQ(Texto(3, 86, 2), "004002");
  EXPECT_EQ(Texto(19, 7, 2), "D1XXXXXXXX") << "nothing carried from the first invoice";
  EXPECT_EQ(Texto(19, 10, 2), "");
  EXPECT_EQ(
      db.Column("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA").join(' '),
      "4001I 4002I");
}

TEST_F(Caldrix, ACancelledDialogOpensNothingAndWritesNothing) {
  Itens(1);
  // Cancelling the print dialog leaves the fixture's stored 4567A and sequence 4000 untouched, and
  // no report is opened.
  responder.QueueResult(ui::mrCancel);
  Imprime();
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO FROM TALVO_MAT.NOTA_SAIDA").toString(), "4567A");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

}  // namespace
