// Edition sorvane's continuous forms (its own, pardel's and kelmo's): the body runs on over pages at each
// form's threshold with its total carried out and in, the head on every page, the words and titles on the
// first page and the closing blocks on the last; every row of every text prints.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <tuple>

namespace {

// C12 and C20 are the two rdprint styles the expected cells use: C20 is the default of C, Celulas
// and Asteriscos, and C12 is used only for the invoice number cells in Cabeca.
const int C12 = rdprint::Comp12;
const int C20 = rdprint::Comp20;

using TPrincipal = void (*)(rtl::TComponent*, rdprint::TRDprint*);

class SorvaneContinuo : public StandaloneFixture {
 public:
  // Made public and static so the free helpers below, Celulas, Asteriscos and Item, which live
  // outside the fixture, can build expected cells with the same formatting the fixture uses to
  // read the printed pages.
  static QString CelulaEstilo(int linha, int coluna, int estilo, const QString& texto) {
    return StandaloneFixture::CelulaEstilo(linha, coluna, estilo, texto);
  }

 protected:
  // The nature code is stored as ' 5101' with a leading space; every head expects it printed as
  // "VENDA" and "5.101". Items are emptied so that each test inserts exactly the rows its page
  // counts depend on.
  SorvaneContinuo() {
    Run("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (' 5101', 'VENDA');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` items of 10,00 numbered from 1, the first one's description of `primeira` characters.
  void Itens(int quantos, int primeira = 6) {
    // The recursive CTE yields 1..quantos. Item i gets key 101000 + i, product i, quantity 2,
    // weight 1.5, unit price 5, total 10, ICMS 12 and IPI 5. The first description is 'D1'
    // followed by 2 × primeira X's, cut to primeira characters: the default 6 gives "D1XXXX",
    // which Item expects, and 100 gives "D1" plus 98 X's.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS, IPI) "
                "SELECT 101000 + i, 101, i, CASE WHEN i = 1 THEN substr('D1' || replace(RPAD('0', 2 * %2, '0'), '0', "
                "'X'), 1, %2) ELSE 'ITEM ' || i END, '000', 'KG', 2, 1.5, 5, 10, 12, 5 FROM n")
            .arg(quantos)
            .arg(primeira));
  }
  // Same selection as the other edition tests, with invoice 101 only, but the edition's entry
  // point is passed in so one fixture serves continuo, pardel and kelmo.
  void Imprime(TPrincipal principal) {
    Seleciona({101});
    principal(&form, form.RDprint);
  }
  // The page, with the database's time of day as "hh:mm:ss".
  QStringList PaginaImpressa(std::size_t pagina) const {
    QStringList celulas = PaginaEstilos(pagina);
    // The regex rewrites only cells whose whole text ends in a dd:dd:dd time. The first two
    // captured parts are kept and the time is replaced, so the head's time cell compares equal to
    // Cabeca's "hh:mm:ss" whatever the database clock says.
    static const QRegularExpression hora("^(\\d\\d/150) (\\d+) \\d\\d:\\d\\d:\\d\\d$");
    for (QString& c : celulas)
      if (const auto m = hora.match(c); m.hasMatch()) c = m.captured(1) + " " + m.captured(2) + " hh:mm:ss";
    return celulas;
  }
  static QString C(int linha, int coluna, const QString& texto, int estilo = C20) {
    return CelulaEstilo(linha, coluna, estilo, texto);
  }
};

// One form as the test expects it, written out from the form itself.
struct Forma {
  // Used only to name the test instances, both in failure messages through PrintTo and as the
  // suffix of each instance's name.
  const char* nome;
  TPrincipal principal;
  // Items that fit on the first page before a carry line is needed: 25 for continuo and kelmo, 24
  // for pardel.
  int limite;  // rows of the first page
  // The whole expected layout, which Compara hands to PaginasEsperadas together with the Folha
  // list of a test.
  FormaContinuada folhas;
};

// googletest uses this overload to print a Forma parameter, so failures show the form's name
// rather than the struct's raw bytes.
void PrintTo(const Forma& forma, std::ostream* os) { *os << forma.nome; }

// Cells are produced in the order given, all with one style; callers concatenate several lists
// when a line mixes styles.
QStringList Celulas(std::initializer_list<std::tuple<int, int, QString>> celulas, int estilo = C20) {
  QStringList r;
  for (const auto& [linha, coluna, texto] : celulas) r << SorvaneContinuo::CelulaEstilo(linha, coluna, estilo, texto);
  return r;
}

// Each tuple is line, column and width, and becomes a run of that many asterisks in C20. The forms
// pass these lists as the riscos argument of Folhas.
QStringList Asteriscos(std::initializer_list<std::tuple<int, int, int>> caixas) {
  QStringList r;
  for (const auto& [linha, coluna, largura] : caixas)
    r << SorvaneContinuo::CelulaEstilo(linha, coluna, C20, QString(largura, '*'));
  return r;
}

// The head of every page: mark, number twice, nature, the customer's three lines at `cliente`,
// `endereco` and `municipio`.
QStringList Cabeca(std::tuple<int, int> marca, std::tuple<int, int> numero, int pe, std::tuple<int, int> natureza,
                   int cfop, int cliente, int endereco, int municipio) {
  // The number "004567" is expected twice in C12: at (ln, cn) and again on the foot line pe in the
  // same column cn. All other head cells are C20.
  const auto [lm, cm] = marca;
  const auto [ln, cn] = numero;
  const auto [lna, cna] = natureza;
  return Celulas({{lm, cm, "XX"},
                  {lna, cna, "VENDA"},
                  {lna, cfop, "5.101"},
                  {cliente, 3, "501 - ACOUGUE BOM CORTE"},
                  {cliente, 104, "12.345.678/0001-95"},
                  {cliente, 150, "15/03/2023"},
                  {endereco, 3, "RUA A 10"},
                  {endereco, 90, "CENTRO"},
                  {endereco, 119, "01310-100"},
                  {municipio, 3, "SAO PAULO"},
                  {municipio, 66, "1133334444"},
                  {municipio, 95, "SP"},
                  {municipio, 103, "110042"},
                  {municipio, 150, "hh:mm:ss"}}) +
         Celulas({{ln, cn, "004567"}, {pe, cn, "004567"}}, C12);
}

// An item row: code, description, quantity, CST, unit, weight, unit price, total, ICMS and, when given, IPI.
QStringList Item(int i, int linha, std::vector<int> colunas) {
  // The code is right-justified to width 8, so item 3 gives "       3". The remaining texts mirror
  // what Itens inserts: quantity 2 as "     002", weight 1,50, unit price 5,0000, total 10,00 and
  // ICMS 12,0.
  QStringList r = Celulas({{linha, colunas[0], QString("%1").arg(i, 8)},
                           {linha, colunas[1], i == 1 ? QString("D1XXXX") : QString("ITEM %1").arg(i)},
                           {linha, colunas[2], "     002"},
                           {linha, colunas[3], "000"},
                           {linha, colunas[4], "KG"},
                           {linha, colunas[5], "      1,50"},
                           {linha, colunas[6], "    5,0000"},
                           {linha, colunas[7], "     10,00"},
                           {linha, colunas[8], "12,0"}});
  // The IPI cell is expected only when the form's column list has a tenth entry. Continuo and
  // pardel pass ten columns and kelmo nine, so kelmo's rows carry no IPI.
  if (colunas.size() > 9) r << SorvaneContinuo::CelulaEstilo(linha, colunas[9], C20, "5,0");
  return r;
}

// The closing blocks of the last page: totals on `totais` and `valores` at the columns, carrier on
// `transportadora` and `endereco`, weights on `volumes`, the producer line, the summary's row, the NCM
// legend's only row and the foot line.
QStringList Ultima(int totais, int valores, std::vector<int> ct, std::vector<int> cv, std::tuple<int, int, int> transp,
                   int endereco, std::tuple<int, int, int> volumes, int produtor, std::tuple<int, int> resumo,
                   std::vector<int> cr, std::tuple<int, int> ncm, std::tuple<int, int, int> pe) {
  // The figures below are fixed strings that do not depend on how many items a test inserts. The
  // summary columns are offsets added to the summary's base column: continuo's base 87 with
  // offsets {0, 6, 23, 38, 56} gives columns 87, 93, 110, 125 and 143.
  const auto [lt, cf, cc] = transp;
  const auto [lv, cb, cl] = volumes;
  const auto [lr, cre] = resumo;
  const auto [ll, cll] = ncm;
  const auto [lp, cp, cvt] = pe;
  return Celulas({{totais, ct[0], "100,00"},
                  {totais, ct[1], "12,00"},
                  {totais, ct[2], "0,00"},
                  {totais, ct[3], "0,00"},
                  {totais, ct[4], "100,00"},
                  {valores, cv[0], "10,00"},
                  {valores, cv[1], "0,00"},
                  {valores, cv[2], "0,00"},
                  {valores, cv[3], "0,00"},
                  {valores, cv[4], "110,00"},
                  {lt, 3, "RODOFRIO"},
                  {lt, cf, "2"},
                  {lt, cc, "ISENTO"},
                  {endereco, 3, " "},
                  {lv, cb, "       ,00"},
                  {lv, cl, "       ,00"},
                  {produtor, 3, "MERCADORIA PRODUZIDA POR FRIGO TESTE SIF 1234"},
                  {lr, cre + cr[0], "   5101"},
                  {lr, cre + cr[1], "      100,00"},
                  {lr, cre + cr[2], "TRIBUTADA INTEGRALME  "},
                  {lr, cre + cr[3], "       12,00"},
                  {lr, cre + cr[4], "12,00"},
                  {ll, cll, "-"},
                  {lp, cp, "Cliente: 501 - ACOUGUE BOM CORTE"},
                  {lp, cvt, "Valor Total: 110,00"}});
}

FormaContinuada Folhas(std::function<QStringList(std::size_t)> cabeca, std::vector<int> colunas, QStringList ultima,
                       QStringList riscos, int primeira) {
  // The row builder captures colunas by value because the lambda is kept in FormaContinuada after
  // this call returns. The 10 before each label agrees with the column at which
  // AFurtherDescriptionRowCarriesItsItemsValue reads "DE TRANSPORTE" and "A TRANSPORTAR".
  return {std::move(cabeca),
          [colunas](int i, int linha) { return Item(i, linha, colunas); },
          std::move(ultima),
          std::move(riscos),
          primeira,
          C20,
          10,
          "DE TRANSPORTE....           ",
          10,
          "A TRANSPORTAR....           "};
}

Forma Continuo() {
  const QStringList cabeca = Cabeca({3, 103}, {4, 149}, 85, {10, 3}, 55, 13, 15, 17);
  const QStringList primeira =
      Celulas({{20, 17, "CENTO E DEZ REAIS"}, {21, 107, "123-2"}, {21, 130, "14/04/2023"}, {21, 149, "    110,00"}});
  return {"continuo", talvo::ImprimeNotaAvulsaSorvaneContinuo, 25,
          Folhas([=](std::size_t p) { return p == 0 ? cabeca + primeira : cabeca; },
                 {2, 14, 61, 79, 89, 100, 120, 140, 153, 157},
                 Ultima(57, 59, {19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, {63, 99, 133}, 65, {67, 125, 149}, 71,
                        {72, 87}, {0, 6, 23, 38, 56}, {76, 88}, {85, 40, 108}),
                 Asteriscos({{57, 19, 8},  {57, 50, 8},  {57, 85, 8},  {57, 115, 8}, {57, 145, 8}, {59, 19, 8},
                             {59, 50, 8},  {59, 85, 8},  {59, 115, 8}, {59, 145, 8}, {63, 3, 8},   {63, 99, 1},
                             {63, 107, 8}, {63, 133, 8}, {65, 3, 8},   {65, 96, 8},  {65, 126, 2}, {65, 133, 8},
                             {67, 5, 8},   {67, 23, 8},  {67, 128, 8}, {67, 151, 8}}),
                 28)};
}

Forma Pardel() {
  const QStringList cabeca = Cabeca({3, 104}, {1, 147}, 81, {9, 2}, 48, 13, 16, 19);
  // Pardel has no amount-in-words cell; its first page adds only the title line at 22.
  const QStringList primeira = Celulas({{22, 22, "123-2"}, {22, 34, "14/04/2023"}, {22, 63, "    110,00"}});
  return {"pardel", talvo::ImprimeNotaAvulsaSorvanePardel, 24,
          Folhas([=](std::size_t p) { return p == 0 ? cabeca + primeira : cabeca; },
                 {1, 10, 53, 70, 75, 79, 88, 110, 132, 136},
                 Ultima(53, 56, {18, 45, 80, 110, 145}, {19, 45, 80, 110, 145}, {60, 92, 133}, 62, {65, 117, 145}, 68,
                        {71, 3}, {0, 7, 23, 41, 57}, {73, 3}, {84, 2, 68}),
                 Asteriscos({{53, 18, 8}, {53, 45, 8},  {53, 80, 8},  {53, 110, 8}, {53, 145, 8}, {56, 19, 8},
                             {56, 45, 8}, {56, 80, 8},  {56, 110, 8}, {56, 145, 8}, {60, 2, 8},   {60, 92, 1},
                             {60, 98, 8}, {60, 133, 8}, {62, 3, 8},   {62, 80, 8},  {62, 119, 2}, {62, 133, 8},
                             {65, 5, 8},  {65, 23, 8},  {65, 117, 8}, {65, 145, 8}}),
                 28)};
}

Forma Kelmo() {
  const QStringList cabeca = Cabeca({2, 102}, {3, 147}, 83, {9, 3}, 55, 12, 14, 16);
  const QStringList primeira =
      Celulas({{19, 17, "CENTO E DEZ REAIS"}, {19, 107, "123-2"}, {19, 130, "14/04/2023"}, {19, 149, "    110,00"}});
  return {"kelmo", talvo::ImprimeNotaAvulsaSorvaneKelmo, 25,
          Folhas([=](std::size_t p) { return p == 0 ? cabeca + primeira : cabeca; },
                 {2, 14, 61, 79, 89, 100, 120, 140, 153},
                 Ultima(52, 54, {19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, {58, 99, 133}, 60, {62, 125, 149}, 64,
                        {69, 3}, {0, 9, 23, 43, 62}, {71, 3}, {84, 40, 108}) +
                     Celulas({{69, 108, "004567"}}),
                 Asteriscos({{52, 19, 8},  {52, 50, 8},  {52, 85, 8},  {52, 115, 8}, {52, 145, 8}, {54, 19, 8},
                             {54, 50, 8},  {54, 85, 8},  {54, 115, 8}, {54, 145, 8}, {58, 3, 8},   {58, 99, 1},
                             {58, 107, 8}, {58, 133, 8}, {60, 3, 8},   {60, 96, 8},  {60, 126, 2}, {60, 133, 8},
                             {62, 11, 8},  {62, 23, 8},  {62, 125, 8}, {62, 149, 8}}),
                 27)};
}

class CarryOver : public SorvaneContinuo, public ::testing::WithParamInterface<Forma> {
 protected:
  // As the tests use it, each Folha is first item, last item, total brought in and total carried
  // out, with "" where there is none.
  void Compara(const std::vector<Folha>& folhas) {
    const std::vector<QStringList> esperadas = PaginasEsperadas(GetParam().folhas, folhas);
    // Asserting the count first stops the loop from reading pages that were never printed.
    ASSERT_EQ(Paginas(), esperadas.size());
    for (std::size_t p = 0; p < esperadas.size(); ++p)
      EXPECT_EQ(PaginaImpressa(p), esperadas[p]) << "page " << p << Diferencas(PaginaImpressa(p), esperadas[p]);
  }
  // Every item costs 10,00, so Soma(25) is "250,00".
  static QString Soma(int itens) { return QString("%1,00").arg(10 * itens); }
};

TEST_P(CarryOver, AFullFirstPageHasNoCarryOver) {
  const Forma& f = GetParam();
  Itens(f.limite);
  // The spooler flag is cleared before printing so the later check shows the entry point turns it
  // on itself.
  form.RDprint->UsaGerenciadorImpr = false;
  Imprime(f.principal);
  const rdprint::Document& d = sink.documents.at(0);
  // All three forms share this geometry: 88 lines, 165 columns, the Oito line spacing and the 20
  // cpp default pitch.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(88, 165, rdprint::Oito, rdprint::S20cpp));
  EXPECT_TRUE(form.RDprint->UsaGerenciadorImpr) << "through the spooler";
  Compara({{1, f.limite, "", ""}});
  EXPECT_EQ(Situacao(101), "I");
  // The title, numbered "123-2" by the fixture, comes back as "4567-2": its prefix becomes the
  // invoice number and its suffix is kept.
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "4567-2");
}

TEST_P(CarryOver, OneRowMoreCarriesTheTotalToASecondPage) {
  const Forma& f = GetParam();
  Itens(f.limite + 1);
  Imprime(f.principal);
  Compara({{1, f.limite, "", Soma(f.limite)}, {f.limite + 1, f.limite + 1, Soma(f.limite), ""}});
}

// A further page holds one row less, after its brought-forward line.
TEST_P(CarryOver, AFurtherPageHoldsOneRowLess) {
  const Forma& f = GetParam();
  // With continuo's limit of 25 this is 49 items. Page two holds items 26 to 49, which is 24 rows,
  // one fewer than page one, because the brought-in line takes a row. Item 50 then opens a third
  // page that brings in "490,00".
  const int duas = 2 * f.limite - 1;
  Itens(duas);
  Imprime(f.principal);
  Compara({{1, f.limite, "", Soma(f.limite)}, {f.limite + 1, duas, Soma(f.limite), ""}});
  // The first print's documents are dropped so the next Compara counts pages from zero.
  sink.documents.clear();
  // The first print rewrote the title number, and every first page expects "123-2", so it is put
  // back before printing again.
  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '123-2'");
  Itens(duas + 1);
  Imprime(f.principal);
  Compara({{1, f.limite, "", Soma(f.limite)},
           {f.limite + 1, duas, Soma(f.limite), Soma(duas)},
           {duas + 1, duas + 1, Soma(duas), ""}});
}

// Each of the three CarryOver tests runs once per form, named with the suffixes continuo, pardel
// and kelmo.
INSTANTIATE_TEST_SUITE_P(Forms, CarryOver, ::testing::Values(Continuo(), Pardel(), Kelmo()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A description's further row that does not fit carries the total with its item's value in it.
TEST_F(SorvaneContinuo, AFurtherDescriptionRowCarriesItsItemsValue) {
  Itens(24);
  Run("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, "
      "VALOR_TOTAL) VALUES (101025, 101, '" +
      QString(45, 'L') + "FIM', 7)");
  Imprime(talvo::ImprimeNotaAvulsaSorvaneContinuo);
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(52, 14), QString(45, 'L'));
  EXPECT_EQ(Texto(53, 10), "A TRANSPORTAR....           247,00");
  EXPECT_EQ(Texto(28, 10, 1), "DE TRANSPORTE....           247,00");
  EXPECT_EQ(Texto(29, 14, 1), "FIM");
}

TEST_F(SorvaneContinuo, EveryRowOfTheDescriptionsAndObservationsPrints) {
  Itens(1, 100);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '" + QString(150, 'A') + QString(150, 'B') +
      QString(100, 'C') + "', TIPO_FRETE = 'C', FRETE = 25.5");
  Imprime(talvo::ImprimeNotaAvulsaSorvaneContinuo);
  const QString descricao = "D1" + QString(98, 'X');
  EXPECT_EQ(Texto(28, 14), descricao.left(45));
  EXPECT_EQ(Texto(29, 14), descricao.mid(45, 45));
  EXPECT_EQ(Texto(30, 14), descricao.mid(90));
  EXPECT_EQ(Texto(31, 7), QString(150, 'A'));
  EXPECT_EQ(Texto(32, 7), QString(150, 'B'));
  EXPECT_EQ(Texto(33, 7), QString(100, 'C'));
  EXPECT_EQ(Texto(34, 11), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 25,50");
  // Pardel's form prints no freight clause.
  sink.documents.clear();
  Imprime(talvo::ImprimeNotaAvulsaSorvanePardel);
  EXPECT_EQ(Linhas(0, 7, 28, 40), (std::vector<int>{31, 32, 33}));
  EXPECT_TRUE(Linhas(0, 11, 28, 52).empty());
}

TEST_F(SorvaneContinuo, TitlesAndWordsOfEachForm) {
  // Six more titles, 302 to 307, numbered 123-3 to 123-8, are tied to invoice 101 through
  // RELACIONAMENTO_TITULO_RECEBER rather than the title's own invoice column.
  for (int n = 2; n <= 7; ++n)
    Run(QString("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
                "SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, VALOR) VALUES (%1, '123-%2', 1, %3, 10);"
                "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                "SEQUENCIAL_NOTA_SAIDA) VALUES (%1, 101)")
            .arg(300 + n)
            .arg(n + 1)
            .arg(45030 + n));
  // A total this large makes the amount in words run over several lines: three for continuo and
  // kelmo, none for pardel.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 777777777777.77");
  Itens(1);
  const struct {
    TPrincipal principal;
    int coluna;
    std::vector<int> titulos;
    std::vector<int> extenso;  // lines at column 17
  } casos[] = {
      {talvo::ImprimeNotaAvulsaSorvaneContinuo, 107, {21, 22, 23, 24}, {20, 21, 22}},
      {talvo::ImprimeNotaAvulsaSorvanePardel, 22, {22, 23, 24, 25}, {}},
      {talvo::ImprimeNotaAvulsaSorvaneKelmo, 107, {19, 20, 21, 22, 23, 24}, {19, 20, 21}},
  };
  for (const auto& c : casos) {
    sink.documents.clear();
    Imprime(c.principal);
    // Each case lists the lines between 1 and 27 that hold text in the form's title column and in
    // the words column 17.
    EXPECT_EQ(Linhas(0, c.coluna, 1, 27), c.titulos);
    EXPECT_EQ(Linhas(0, 17, 1, 27), c.extenso);
  }
  EXPECT_EQ(Texto(21, 17), "NTAVOS");
}

TEST_F(SorvaneContinuo, NcmLegendOfEachForm) {
  // One argument fills every %1, so n = 1 gives classification 11 with NCM '0202.11' and product
  // 11 linked to it, up to 19.
  for (int n = 1; n <= 9; ++n)
    Run(QString(
            "INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) "
            "VALUES (%1, 'C%1', '0202.%1');"
            "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ID_CLASSIFICACAO_FISCAL) VALUES (%1, "
            "%1, %1);")
            .arg(n + 10));
  Itens(1);
  // Items 211 to 219 use products 11 to 19. Itens(1) adds item 101001 with product 1, which has no
  // product row here.
  Run("WITH RECURSIVE n(i) AS (SELECT 11 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 19) "
      "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, "
      "DESCRICAO, VALOR_TOTAL) SELECT 200 + i, 101, i, 'X', 1 FROM n");
  // Ten rows: the item without a product has none of its own.
  Imprime(talvo::ImprimeNotaAvulsaSorvaneContinuo);
  int naLegenda = 0;
  for (int linha : {76, 77, 78})
    for (int coluna : {88, 104, 120, 136}) naLegenda += !Texto(linha, coluna).isEmpty();
  EXPECT_EQ(naLegenda, 10);
  EXPECT_EQ(Linhas(0, 88, 76), (std::vector<int>{76, 77, 78}));
  EXPECT_EQ(Linhas(0, 104, 76), (std::vector<int>{76, 77, 78}));
  EXPECT_EQ(Linhas(0, 120, 76), (std::vector<int>{76, 77}));
  // Pardel and kelmo list the codes instead in column 3, one per line, starting at 73 and 71
  // respectively.
  for (const auto& [principal, linha] : {std::pair<TPrincipal, int>{talvo::ImprimeNotaAvulsaSorvanePardel, 73},
                                         std::pair<TPrincipal, int>{talvo::ImprimeNotaAvulsaSorvaneKelmo, 71}}) {
    sink.documents.clear();
    Imprime(principal);
    std::vector<int> linhas;
    for (int n = 0; n < 10; ++n) linhas.push_back(linha + n);
    EXPECT_EQ(Linhas(0, 3, linha), linhas) << "one code a line from " << linha;
  }
}

TEST_F(SorvaneContinuo, KelmoNamesAThirdPlantAndDispatchKeepsTheSpooler) {
  QTemporaryDir pasta;
  const QString ini = pasta.filePath("edicoes.ini");
  {
    // The inner scope closes the file, so its contents are written before the edition reads the
    // settings.
    QFile arquivo(ini);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[sorvane_tossin]\nProdutorEmpresa9=FRIGORIFICO KELMO LTDA\n");
  }
  // The variable points the editions at this file. It is removed again before the refusal checks
  // below, so that they run without it.
  qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
  Run("INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (9, 'PLANTA 9', '909'), (4, 'PLANTA "
      "4', NULL);"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (9, 1), (4, 1);"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 9");
  Itens(1);
  Imprime(talvo::ImprimeNotaAvulsaSorvaneKelmo);
  // Kelmo takes the producer name from the ini key for company 9, while continuo uses the
  // company's own name, "PLANTA 9". Both print the SIF 909.
  EXPECT_EQ(Texto(64, 3), "MERCADORIA PRODUZIDA POR FRIGORIFICO KELMO LTDA SIF 909");
  sink.documents.clear();
  Imprime(talvo::ImprimeNotaAvulsaSorvaneContinuo);
  EXPECT_EQ(Texto(71, 3), "MERCADORIA PRODUZIDA POR PLANTA 9 SIF 909") << "the plant's name only on kelmo's form";
  qunsetenv("TALVO_EDITION_SETTINGS");

  // Company 4 was inserted with a NULL SIF. Each form refuses with EAbort, still leaves one
  // 96-line document in the sink, and keeps the spooler flag off.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 4, SITUACAO = 'A'");
  for (TPrincipal principal : {talvo::ImprimeNotaAvulsaSorvaneContinuo, talvo::ImprimeNotaAvulsaSorvanePardel,
                               talvo::ImprimeNotaAvulsaSorvaneKelmo}) {
    sink.documents.clear();
    form.RDprint->UsaGerenciadorImpr = false;
    EXPECT_THROW(Imprime(principal), rtl::EAbort);
    EXPECT_FALSE(form.RDprint->UsaGerenciadorImpr);
    ASSERT_EQ(sink.documents.size(), 1u);
    EXPECT_EQ(sink.documents[0].lines, 96) << "the company-4 plant's form";
  }
}

TEST_F(SorvaneContinuo, AnInvoicePrintedBeforePrintsAgainAndWritesNothing) {
  Itens(1);
  // An invoice already in state 'I' is printed again, but neither the title number nor the
  // sequence, still 4000, changes.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  Imprime(talvo::ImprimeNotaAvulsaSorvaneContinuo);
  EXPECT_EQ(Paginas(), 1u);
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER").toString(), "123-2");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

}  // namespace
