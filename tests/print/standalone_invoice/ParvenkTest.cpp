// Company 7's form of the palquena edition, reached through palquena's dispatch: every unprinted invoice
// numbered, nineteen rows a page under the whole head, the invoice's ISS, no titles.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/common/LayoutCheck.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/Palquena.h"

#include <QRegularExpression>

namespace {

// Every expected cell of the form is built with this style, so a cell printed in any other pitch
// makes the page comparison fail.
const int P = rdprint::Comp12;  // the form's own pitch, 12 characters per inch
// Only the product observation row is expected in this condensed style.
const int C17 = rdprint::Comp17;

// Fixture for the palquena dispatch run under company 7: the constructor reshapes the shared data,
// and each test adds its items and then calls Imprime.
class Parvenk : public StandaloneFixture {
 protected:
  Parvenk() {
    // Form control is switched on, and the entity's registration gets a value so the head shows it
    // grouped as 110.042.490.114. The operation nature is stored with a leading space, which the
    // head keeps as " 5101". Company 7's sequence starts at 700, so the first number handed out is
    // 701. Every invoice moves to company 7 with number 0, and all items are deleted so each test
    // inserts exactly the rows it needs.
    Run("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 1;"
        "UPDATE TALVO_VEN.ENTIDADE SET RG_INSCRICAO = '110042490114' WHERE ID_ENTIDADE = 1;"
        "INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) "
        "VALUES (' 5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');"
        "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (7, 700);"
        "UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 7, NOTA_SAIDA = 0;"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // Each item belongs to invoice 101, with product code and description taken from its index,
  // quantity 2, unit price 5 and total 10. For example, Itens(20) inserts ITEM 1 to ITEM 20 worth
  // 200 in all. The recursive anchor always yields i = 1, so even a count of 0 inserts one row.
  void Itens(int quantos) {
    Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) "
                "SELECT 101000 + i, 101, i, 'ITEM ' || i, 'KG', 2, 5, 10 FROM n")
            .arg(quantos));
  }
  // Through palquena, which ends the call with the silent abort after the hand-over.
  void Imprime() {
    // The invoice has to be selected on the form before the print call reads it.
    Seleciona({101});
    EXPECT_THROW(talvo::ImprimeNotaAvulsaPalquena(&form, form.RDprint), rtl::EAbort);
  }
  // The page with the workstation's time, which changes from run to run, as "hh:nn:ss".
  QStringList PaginaImpressa(std::size_t pagina) const {
    // Only one cell is rewritten: the one at row 15, column 86 whose text is a clock time. It
    // becomes the same "hh:nn:ss" cell that Cabeca ends with.
    QStringList celulas = PaginaEstilos(pagina);
    static const QRegularExpression hora("^15/086 32 \\d\\d:\\d\\d:\\d\\d$");
    for (QString& c : celulas)
      if (hora.match(c).hasMatch()) c = CelulaEstilo(15, 86, P, "hh:nn:ss");
    return celulas;
  }
  // The head's operation name is cut to 25 characters, so "VENDA DE PRODUCAO DO ESTABELECIMENTO"
  // prints as "VENDA DE PRODUCAO DO ESTA".
  static QStringList Cabeca() {
    return {CelulaEstilo(8, 2, P, "VENDA DE PRODUCAO DO ESTA"),
            CelulaEstilo(8, 30, P, " 5101"),
            CelulaEstilo(11, 2, P, "ACOUGUE BOM CORTE"),
            CelulaEstilo(11, 62, P, "12.345.678/0001-95"),
            CelulaEstilo(11, 85, P, "15/03/2023"),
            CelulaEstilo(13, 2, P, "RUA A 10"),
            CelulaEstilo(13, 53, P, "CENTRO"),
            CelulaEstilo(13, 71, P, "01310-100"),
            CelulaEstilo(15, 2, P, "SAO PAULO"),
            CelulaEstilo(15, 39, P, "1133334444"),
            CelulaEstilo(15, 58, P, "SP"),
            CelulaEstilo(15, 63, P, "110.042.490.114"),
            CelulaEstilo(15, 86, P, "hh:nn:ss")};
  }
  // Cells of one item row at the given line. The fixture's quantity 2 prints as "    002", and the
  // unit price 5 prints with four decimals.
  static QStringList Item(int i, int linha) {
    return {CelulaEstilo(linha, 14, P, QString("ITEM %1").arg(i)), CelulaEstilo(linha, 57, P, "    002"),
            CelulaEstilo(linha, 69, P, "  5,0000"), CelulaEstilo(linha, 81, P, "     10,00")};
  }
  // The cells that the test hands to PaginasEsperadas as the form's last-page content: the tax
  // boxes of row 43, the carrier row and the volume weights.
  static QStringList Ultima() {
    return {CelulaEstilo(43, 6, P, "0,00"),     CelulaEstilo(43, 21, P, "0,00"), CelulaEstilo(43, 75, P, "110,00"),
            CelulaEstilo(46, 2, P, "RODOFRIO"), CelulaEstilo(46, 56, P, "2"),    CelulaEstilo(46, 77, P, "ISENTO"),
            CelulaEstilo(48, 2, P, " "),        CelulaEstilo(50, 71, P, ",000"), CelulaEstilo(50, 86, P, ",000")};
  }
  // Each entry becomes a run of asterisks of its width at its row and column. For example, {43, 2,
  // 10} gives ten '*' at 43/2, in the same place as the "0,00" cell of Ultima.
  static QStringList Riscos() {
    const struct {
      int linha, coluna, largura;
    } riscos[] = {{43, 2, 10},  {43, 19, 10}, {43, 72, 19}, {46, 2, 40},  {46, 56, 1},
                  {46, 59, 10}, {46, 76, 12}, {48, 2, 40},  {48, 50, 21}, {48, 73, 2},
                  {48, 76, 13}, {50, 2, 7},   {50, 12, 7},  {50, 70, 10}, {50, 85, 10}};
    QStringList r;
    for (const auto& x : riscos) r << CelulaEstilo(x.linha, x.coluna, P, QString(x.largura, '*'));
    return r;
  }
  // The head lambda ignores the page index, so every sheet expects the whole head, not only the
  // first one.
  static FormaContinuada Forma() {
    return {[](std::size_t) { return Cabeca(); },
            Item,
            Ultima(),
            Riscos(),
            18,
            P,
            28,
            "DE TRANSPORTE ..... ",
            28,
            "A TRANSPORTAR....    "};
  }
};

// The invoice starts unnumbered under company 7, so printing must take number 701 from the
// sequence. The expected values below hold no matter what the switches set in the constructor say.
TEST_F(Parvenk, CompanySevenPrintsOnItsFormNumberedWhateverTheConfiguration) {
  Itens(1);
  Imprime();
  // Exactly one dialog must appear, and it must be the printer setup.
  EXPECT_TRUE(responder.Shown().size() == 1 && responder.Shown()[0].kind == ui::DialogKind::PrinterSetup);
  const rdprint::Document& d = sink.documents.at(0);
  // The document must be 66 lines by 166 columns with the 12 cpi default pitch.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.defaultPitch), std::tuple(66, 166, rdprint::S12cpp));
  ASSERT_EQ(Paginas(), 1u);
  // One sheet holding items 1 to 1, with no amount carried in or out.
  const QStringList esperada = PaginasEsperadas(Forma(), {{1, 1, "", ""}})[0];
  EXPECT_EQ(PaginaImpressa(0), esperada) << Diferencas(PaginaImpressa(0), esperada);
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO || UF FROM TALVO_MAT.NOTA_SAIDA").toString(), "701ISP");
  EXPECT_EQ(Sequencia(7).toInt(), 701);
  // The receivable's number is built from the new invoice number, here 701.
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "701-2");
}

// caso names the generated test. folhas lists, for each expected page, its first and last item and
// the amounts carried in and out.
struct Continuacao {
  const char* caso;
  int itens;
  std::vector<Folha> folhas;
};

class ParvenkContinuacao : public Parvenk, public ::testing::WithParamInterface<Continuacao> {};

// The page count is asserted before the loop, so a missing page stops the test instead of indexing
// past the printed pages.
TEST_P(ParvenkContinuacao, NineteenRowsAPageUnderTheWholeHead) {
  const Continuacao& c = GetParam();
  Itens(c.itens);
  Imprime();
  const std::vector<QStringList> esperadas = PaginasEsperadas(Forma(), c.folhas);
  ASSERT_EQ(Paginas(), esperadas.size());
  for (std::size_t p = 0; p < esperadas.size(); ++p)
    EXPECT_EQ(PaginaImpressa(p), esperadas[p]) << "page " << p + 1 << Diferencas(PaginaImpressa(p), esperadas[p]);
}

// Nineteen items fill one page exactly. The twentieth moves to a second page, and 190,00 (19 items
// × 10) is carried out of page 1 and into page 2.
INSTANTIATE_TEST_SUITE_P(Boundaries, ParvenkContinuacao,
                         ::testing::Values(Continuacao{"Nineteen", 19, {{1, 19, "", ""}}},
                                           Continuacao{"Twenty", 20, {{1, 19, "", "190,00"}, {20, 20, "190,00", ""}}}),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST_F(Parvenk, TheFirstIssRowAndObservationsWithoutAccents) {
  Itens(1);
  // Two ISS rows (tax type 11) are inserted, and only the first (base 100, tax 5) is expected in
  // the boxes. The product observation is 'REFRIGERAÇÃO ' followed by 60 X, and the body
  // observation also carries an accent.
  Run("INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "BASE_CALCULO, IMPOSTO_DEBITADO) VALUES (101, 11, 1, 100, 5), (101, 11, 1, 200, 9);"
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, OBSERVACAO) VALUES (1001, 1, 'MANTER SOB "
      "REFRIGERAÇÃO ' || replace(RPAD('0', 60, '0'), '0', 'X'));"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA ÀS 8H'");
  Imprime();
  EXPECT_EQ(Texto(43, 6), "100,00");
  EXPECT_EQ(Texto(43, 21), "5,00");
  // The observation loses its accents and wraps. Row 19 holds the 24-character prefix plus 31 X,
  // and row 20 holds the remaining 29 X, so all 60 are printed.
  EXPECT_EQ(Texto(19, 5), "MANTER SOB REFRIGERACAO " + QString(31, 'X'));
  EXPECT_EQ(Estilos(19, 5), C17);
  EXPECT_EQ(Texto(20, 5), QString(29, 'X'));
  EXPECT_EQ(Texto(38, 5), "ENTREGA AS 8H");
}

TEST_F(Parvenk, AdditionalObservationsPlainUpTo41CharactersThenInRowsOf42) {
  // A single item keeps the additional observations the only text under study in rows 52 to 56.
  Itens(1);
  const struct {
    int tamanho;
    QStringList linhas;
  } casos[] = {{41, {QString(41, 'J')}}, {42, {QString(42, 'J')}}, {43, {QString(42, 'J'), "J"}}};
  for (const auto& c : casos) {
    // The situation is set to 'I' before each print, along with an additional observation of the
    // case's length made only of J.
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', OBSERVACOES_ADICIONAIS = '%1'")
            .arg(QString(c.tamanho, 'J')));
    // The previous case's document is dropped so that Texto reads the one this print produces.
    sink.documents.clear();
    Imprime();
    QStringList impressa;
    // Empty rows are skipped, so the list holds only the rows the observation filled.
    for (int linha = 52; linha <= 56; ++linha)
      if (!Texto(linha, 2).isEmpty()) impressa << Texto(linha, 2);
    // A length of 41 or 42 gives one row. A length of 43 gives 42 characters and then the single J
    // left over.
    EXPECT_EQ(impressa, c.linhas) << c.tamanho;
  }
}

TEST(ParvenkLeiaute, HasNoCellOffThePageNorAnUndeclaredOverlap) {
  // ConfereLeiaute returns one entry per problem it finds in the layout, so an empty list is the
  // only passing result.
  EXPECT_EQ(talvo::ConfereLeiaute(talvo::avulsa::Leiaute(talvo::avulsa::Parvenk())), QStringList{});
}

}  // namespace
