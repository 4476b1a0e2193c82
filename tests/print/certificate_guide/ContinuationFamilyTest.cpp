// The continuation family: caldrix's certificate as the model, then what each member changes, and
// caldrix's guide. Every page is compared whole: each text placed on it, with its line, column and style.
#include "CertificateFixture.h"

#include "core/ExportTable.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "print/certificate_guide/continuation/ContinuationEditions.h"

#include <gtest/gtest.h>

namespace {

using namespace talvo;

// Short names for the style codes in expected cells: E for the 17 cpi item text, D for the
// normal-pitch cells such as the closing row and the date line.
constexpr int E = rdprint::Comp17;
constexpr int D = rdprint::Normal;

// Edition settings written to a temporary file by each Continuada: caldrix's shipper shows at
// 28,86 in the sender tests, caldrixnorte's sender at 26,86, and marvosk's short name in its
// footer.
const QByteArray Configuracao =
    "[caldrix]\nEmbarcador=Caldrix Alimentos S.A.\n[hostrel]\nEmbarcador=Hostrel Carnes Ltda\n"
    "[caldrixnorte]\nRemetente=Distribuidora Norte Ltda\n[marvosk]\nNomeCurto=MARVOSK\n";

// A form filled in as a user would, on the family's fixture: every footer cell has a text.
class Continuada : public CertificateFixture {
 public:
  // These fields feed the footer: degree 5 prints "5 GRAUS", transport and plate print "RODOVIARIO
  // - ABC1234", and the seal time prints "14:30:00".
  Continuada() {
    form.edGrau1->Text = "5";
    form.edMeioTransporte->Text = "RODOVIARIO";
    form.edPlaca->Text = "ABC1234";
    form.edNumeroLacre->Text = "L-77";
    form.AdrockDateTimeEdit3->Time = rtl::EncodeTime(14, 30, 0, 0);
  }

  // Members are built after the CertificateFixture base and destroyed before it, so the fixed
  // clock and the settings file are in place for every print and gone once the fixture ends; the
  // clock gives the footers "05", "Março", "26".
  RelogioFixo relogio{CincoDeMarco};
  ConfiguracaoDeTeste configuracao{Configuracao};
};

// Description, weight, quantity and nature columns of the caldrix-style item rows.
const std::vector<int> ColunasCaldrix = {9, 76, 97, 110};

// Caldrix's footer with the totals of items de..ate (none when de > ate).
void RodapeCaldrix(TPaginaImpressa& p, int de, int ate, const QString& notas = "500") {
  const double peso = PesoDosItens(de, ate);
  const double quantidade = QuantidadeDosItens(de, ate);
  p.insert(p.end(), {{24, 22, notas, E},
                     {24, 52, "1", E},
                     {24, 76, Peso(peso), E},
                     {24, 97, Quantidade(quantidade), E},
                     {24, 116, "5 GRAUS", E},
                     {26, 86, "Frigorífico Teste Ltda", E},
                     {27, 86, "Casa de Carnes São Jorge Ltda", E},
                     {28, 86, "Frigorífico Teste Ltda", E},
                     {29, 29, "RODOVIARIO - ABC1234", E},
                     {29, 86, "Curitiba - PR", E},
                     {30, 30, "14:30:00", E},
                     {30, 86, "L-77", E},
                     {31, 61, "03", E},
                     {34, 76, "05", D},
                     {34, 86, "Março", D},
                     {34, 126, "26", D}});
}

// Caldrix's closing row: 73 asterisks in normal pitch.
const QString FechoCaldrix = QString(73, u'*');

// Binds the caldrix routine so the tests call Imprime() with no arguments.
class Caldrix : public ::testing::Test, public Continuada {
 protected:
  void Imprime() { Continuada::Imprime(ImprimeCertificadoAvulsoCaldrix); }
};

// The pages of caldrix for a number of items and a memo: items, closing row, observation rows,
// "CONTINUA..." on the last item line of a full page, and a footer of each page's own totals.
TEST(CasosCaldrix, PagesForItemsAndMemo) {
  // The memo is cut into rows of 126 characters, so these make exactly one row each.
  const QString a126 = QString(126, u'a'), b126 = QString(126, u'b');
  struct Caso {
    const char* nome;
    int itens;
    QString memo;
    std::vector<TPaginaImpressa> paginas;
  };
  auto pagina = [](int de, int ate, std::vector<TCelulaImpressa> outras, int totDe, int totAte) {
    TPaginaImpressa p;
    if (de <= ate) ItensEsperados(p, 11, de, ate, ColunasCaldrix);
    p.insert(p.end(), outras.begin(), outras.end());
    RodapeCaldrix(p, totDe, totAte);
    return Ordenada(p);
  };
  const TCelulaImpressa continua = {22, 124, "CONTINUA...", E};
  const std::vector<Caso> casos = {
      {"a full page, no memo: no closing row, no mark", 12, "", {pagina(1, 12, {}, 1, 12)}},
      {"one line free: the closing row", 11, "", {pagina(1, 11, {{22, 9, FechoCaldrix, D}}, 1, 11)}},
      {"a full page and a memo: the memo on a page of zero totals",
       12,
       "abc",
       {pagina(1, 12, {continua}, 1, 12), pagina(1, 0, {{11, 9, "abc", E}}, 1, 0)}},
      {"the 13th item begins page 2, which totals it alone",
       13,
       "",
       {pagina(1, 12, {continua}, 1, 12), pagina(13, 13, {{12, 9, FechoCaldrix, D}}, 13, 13)}},
      {"a one-character memo prints", 3, "x", {pagina(1, 3, {{14, 9, FechoCaldrix, D}, {15, 9, "x", E}}, 1, 3)}},
      {"253 characters: the 253rd on a third row",
       3,
       a126 + b126 + "c",
       {pagina(1, 3, {{14, 9, FechoCaldrix, D}, {15, 9, a126, E}, {16, 9, b126, E}, {17, 9, "c", E}}, 1, 3)}},
      {"rows are cut from the trimmed memo; beyond three rows nothing",
       3,
       "  \r\n" + a126 + b126 + a126 + "zzz ",
       {pagina(1, 3, {{14, 9, FechoCaldrix, D}, {15, 9, a126, E}, {16, 9, b126, E}, {17, 9, a126, E}}, 1, 3)}},
      {"a memo of blank lines after a full page adds no page", 12, "\r\n  \r\n", {pagina(1, 12, {}, 1, 12)}},
      {"a memo of blank lines: the closing row only", 3, "\r\n\r\n", {pagina(1, 3, {{14, 9, FechoCaldrix, D}}, 1, 3)}},
      {"a break before the second row: the mark stays on the last item line",
       10,
       a126 + b126,
       {pagina(1, 10, {{21, 9, FechoCaldrix, D}, {22, 9, a126, E}, {20, 124, "CONTINUA...", E}}, 1, 10),
        pagina(1, 0, {{11, 9, b126, E}}, 1, 0)}},
  };
  // A fresh fixture per case, so the database, the item key counter and the recording never carry
  // over.
  for (const Caso& caso : casos) {
    Continuada f;
    f.Itens(caso.itens);
    f.form.Memo1->Text = caso.memo;
    f.Imprime(ImprimeCertificadoAvulsoCaldrix);
    f.ConferePaginas(caso.paginas, caso.nome);
  }
}

TEST_F(Caldrix, AnEmptyItemQueryPrintsTheObservationsAndAFooterOfZeroTotals) {
  form.Memo1->Text = "Sem itens";
  Imprime();
  ASSERT_EQ(Paginas(), 1u);
  TPaginaImpressa p = {{11, 9, "Sem itens", E},    {24, 52, "1", E},        {24, 76, Peso(0), E},
                       {24, 97, Quantidade(0), E}, {24, 116, "5 GRAUS", E}, {29, 29, "RODOVIARIO - ABC1234", E},
                       {30, 30, "14:30:00", E},    {30, 86, "L-77", E},     {31, 61, "03", E},
                       {34, 76, "05", D},          {34, 86, "Março", D},    {34, 126, "26", D}};
  EXPECT_EQ(Pagina(0), Ordenada(p));
}

// Caldrix prints a zero seal time as "00:00:00"; Marvosk prints nothing for it.
TEST_F(Caldrix, TheSealTimeIsPrintedWhenZeroAndTheDateLineIn10Cpi) {
  Itens(1);
  form.AdrockDateTimeEdit3->Time = 0;
  Imprime();
  EXPECT_EQ(Texto(30, 30), "00:00:00");
  EXPECT_EQ(Estilos(34, 86), D);
}

// Traced cases: an upper-case name gives company 3's name as sender and the settings' shipper,
// with no sender text when company 3 is missing; a mixed-case name prints itself in both cells.
TEST(CasosCaldrix, SenderAndShipperOfAFirstRowSentFromThePlantCity) {
  struct Caso {
    const char* razao;  // company 1's legal name: the rows' REMETENTE and EMBARCADOR
    bool empresa3;      // company 3 exists
    QString remetente, embarcador;
  };
  for (const Caso& caso :
       {Caso{"BERLOVETA", true, "Talvo Matriz S.A.", "Caldrix Alimentos S.A."},
        Caso{"BERLOVETA", false, "", "Caldrix Alimentos S.A."}, Caso{"Berloveta", true, "Berloveta", "Berloveta"}}) {
    Continuada f;
    // The name is spliced into the SQL, so it must not contain a quote.
    f.db.RunScript(
        QStringLiteral("UPDATE TALVO_FIS.EMPRESA SET RAZAO_SOCIAL = '%1' WHERE CODIGO_EMPRESA = 1").arg(caso.razao));
    if (caso.empresa3)
      f.db.RunScript("INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Talvo Matriz S.A.')");
    f.Itens(1);
    f.Imprime(ImprimeCertificadoAvulsoCaldrix);
    EXPECT_EQ(f.Texto(26, 86), caso.remetente) << caso.razao;
    EXPECT_EQ(f.Texto(28, 86), caso.embarcador) << caso.razao;
  }
}

// Q_Relatorio replaced by rows of the test's own: description, invoice numbers, consignee, destination.
struct TLinha {
  QString notas, consignatario, destino;
};

// Each row becomes a literal SELECT FROM DUAL, numbered n = i + 1 with the fixture's item values,
// and the union is ordered by that number. This replaces Q_Relatorio's SQL and skips
// AbreRelatorio, so Q_Verifica_Imprime_Dados keeps whatever state it has; RDprint1 is opened here
// and the caller must call Fechar.
void ComLinhas(TFormulario& form, const std::vector<TLinha>& linhas) {
  QStringList selects;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const int n = int(i) + 1;
    selects << QStringLiteral(
                   "SELECT %1 ORDEM, '%2' DESCRICAO, %3 PESO, %4 QUANTIDADE, 'CAIXAS' NATUREZA_VOLUME, "
                   "'%5' NOTAS, '%6' CONSIGNATARIO, '%7' DESTINO, 'Frigorífico Teste Ltda' REMETENTE, "
                   "'Frigorífico Teste Ltda' EMBARCADOR, 'TALVO' MARCA, 'Campo Grande' CIDADE, "
                   "'1234' SIF, 'Campo Grande - MS' PONTO_EMBARQUE, '' ESTABELECIMENTO_ORIGEM, "
                   "10 PRODUTO FROM DUAL")
                   .arg(n)
                   .arg(NomeItem(n))
                   .arg(n * 10 + 0.5)
                   .arg(n)
                   .arg(linhas[i].notas, linhas[i].consignatario, linhas[i].destino);
  }
  form.Q_Relatorio->Close();
  form.Q_Relatorio->SQL().SetText("SELECT * FROM (" + selects.join(" UNION ALL ") + ") ORDER BY ORDEM");
  form.Q_Relatorio->Open();
  form.RDprint1->Abrir();
}

// Matches invoice 500's consignee and destination in RodapeCaldrix, so pages built from it compare
// with that footer.
const TLinha Nota500 = {"500", "Casa de Carnes São Jorge Ltda", "Curitiba - PR"};

class Hostrel : public ::testing::Test, public Continuada {
 protected:
  // Runs through the fixture's Imprime, which reopens the queries for invoice 1.
  void Imprime() { Continuada::Imprime(ImprimeCertificadoAvulsoHostrel); }
  // Prints the test's own rows instead of the invoice's; Fechar runs only if the routine returns.
  void ImprimeLinhas(const std::vector<TLinha>& linhas) {
    ComLinhas(form, linhas);
    ImprimeCertificadoAvulsoHostrel(variavel);
    form.RDprint1->Fechar();
  }
  // Hostrel's closing row is 126 asterisks in E, unlike caldrix's 73 in D.
  const QString asteriscos = QString(126, u'*');
  const QString xis = QString(126, u'X');
};

TEST_F(Hostrel, EachInvoiceNumberBeginsAPageOfItsOwnWithoutTheMark) {
  const TLinha nota501 = {"501", "Açougue Central", "Londrina - PR"};
  ImprimeLinhas({Nota500, Nota500, Nota500, nota501, nota501});
  ASSERT_EQ(Paginas(), 2u);
  TPaginaImpressa p1;
  ItensEsperados(p1, 11, 1, 3, ColunasCaldrix);
  RodapeCaldrix(p1, 1, 3, "500");
  // the footer's other row fields are those of the next invoice's first row
  *std::find(p1.begin(), p1.end(), TCelulaImpressa{29, 86, "Curitiba - PR", E}) = {29, 86, "Londrina - PR", E};
  EXPECT_EQ(Pagina(0), Ordenada(p1));
  TPaginaImpressa p2;
  ItensEsperados(p2, 11, 4, 5, ColunasCaldrix);
  p2.push_back({13, 9, asteriscos, E});
  RodapeCaldrix(p2, 4, 5, "501");
  *std::find(p2.begin(), p2.end(), TCelulaImpressa{29, 86, "Curitiba - PR", E}) = {29, 86, "Londrina - PR", E};
  EXPECT_EQ(Pagina(1), Ordenada(p2));
  EXPECT_TRUE(form.RDprint1->OpcoesPreview.Preview);
}

// Hostrel reads the rows' NOTAS as a number: a range of numbers stops the print with the conversion's
// error, before anything is placed, and the report stays open.
TEST_F(Hostrel, AnInvoiceNumberThatIsNoNumberStopsThePrint) {
  ComLinhas(form, {{"500 a 501", Nota500.consignatario, Nota500.destino}});
  EXPECT_ANY_THROW(ImprimeCertificadoAvulsoHostrel(variavel));
  // No Fechar is called here, so the open report shows the print stopped inside the routine.
  EXPECT_TRUE(form.RDprint1->RelatorioAberto());
}

// A memo of 100 characters makes a block of two rows: the asterisks, then "Obs:", the text and 22 "X".
TEST(CasosHostrel, TheObservationBlock) {
  // "Obs:" plus 100 characters plus 22 "X" makes exactly 126.
  const QString memo = QString(100, u'm');
  const QString asteriscos = QString(126, u'*'), xis = QString(126, u'X');
  const QString obs = "Obs:" + memo + QString(22, u'X');
  struct Caso {
    const char* nome;
    int itens;
    QString memo;
    std::vector<std::vector<TCelulaImpressa>> linhas;  // per page, besides items and footer
    std::vector<std::pair<int, int>> itensPorPagina;   // first and last item
  };
  std::vector<TCelulaImpressa> enchimento;
  for (int l = 16; l <= 22; ++l) enchimento.push_back({l, 9, xis, E});
  std::vector<TCelulaImpressa> tres = {{14, 9, asteriscos, E}, {15, 9, obs, E}};
  tres.insert(tres.end(), enchimento.begin(), enchimento.end());
  // 123 characters: a block of 253, whose third row is its last character and 125 "X"
  const QString memo123 = QString(122, u'n') + "z";
  const std::vector<Caso> casos = {
      {"10 items leave the block's two rows", 10, memo, {{{21, 9, asteriscos, E}, {22, 9, obs, E}}}, {{1, 10}}},
      {"3 items: the block below them and rows of X to the end", 3, memo, {tres}, {{1, 3}}},
      {"no memo: the closing row, nothing below", 5, "", {{{16, 9, asteriscos, E}}}, {{1, 5}}},
      {"the 11th item begins a page after the block",
       11,
       memo,
       {{{21, 9, asteriscos, E}, {22, 9, obs, E}, {23, 124, "CONTINUA...", E}},
        [&] {
          std::vector<TCelulaImpressa> r = {{12, 9, asteriscos, E}, {13, 9, obs, E}};
          for (int l = 14; l <= 22; ++l) r.push_back({l, 9, xis, E});
          return r;
        }()},
       {{1, 10}, {11, 11}}},
      {"the block's last character is printed",
       9,
       memo123,
       {{{20, 9, asteriscos, E}, {21, 9, "Obs:" + QString(122, u'n'), E}, {22, 9, "z" + QString(125, u'X'), E}}},
       {{1, 9}}},
  };
  for (const Caso& caso : casos) {
    Continuada f;
    f.Itens(caso.itens);
    f.form.Memo1->Text = caso.memo;
    f.Imprime(ImprimeCertificadoAvulsoHostrel);
    ASSERT_EQ(f.Paginas(), caso.linhas.size()) << caso.nome;
    for (std::size_t p = 0; p < caso.linhas.size(); ++p) {
      TPaginaImpressa esperada(caso.linhas[p].begin(), caso.linhas[p].end());
      const auto [de, ate] = caso.itensPorPagina[p];
      ItensEsperados(esperada, 11, de, ate, ColunasCaldrix);
      RodapeCaldrix(esperada, de, ate);
      EXPECT_EQ(f.Pagina(p), Ordenada(esperada)) << caso.nome << " page " << p + 1;
    }
  }
}

// Brantel's footer, with or without the brand.
void RodapeBrantel(TPaginaImpressa& p, bool marca) {
  p.insert(p.end(), {{24, 22, "500", E},
                     {24, 52, "1", E},
                     {24, 110, "Temp.: 5 GRAUS", E},
                     {26, 90, "Frigorífico Teste Ltda", E},
                     {27, 90, "Casa de Carnes São Jorge Ltda", E},
                     {28, 90, "Frigorífico Teste Ltda", E},
                     {29, 50, "ABC1234", E},
                     {29, 90, "Curitiba - PR", E},
                     {30, 35, "14:30:00", E},
                     {30, 90, "L-77", E},
                     {34, 55, "Campo Grande,", D},
                     {34, 88, "05", D},
                     {34, 102, "Março", D},
                     {34, 129, "26", D}});
  if (marca) p.push_back({27, 35, "TALVO", E});
}

TEST(CasosBrantel, TheBrandStandsInTheFootersOfTheItemsAndOfTheFirstObservationRow) {
  const std::vector<int> colunas = {6, 70, 83, 102};
  const QString a126 = QString(126, u'a'), b126 = QString(126, u'b');
  const QString fecho = QString(73, u'*');
  struct Caso {
    const char* nome;
    int itens;
    QString memo;
    std::vector<TPaginaImpressa> paginas;
  };
  auto pagina = [&](int de, int ate, std::vector<TCelulaImpressa> outras, bool marca) {
    TPaginaImpressa p(outras.begin(), outras.end());
    if (de <= ate) ItensEsperados(p, 14, de, ate, colunas);
    RodapeBrantel(p, marca);
    return Ordenada(p);
  };
  // Traced brand placement: the footer of a page broken inside the item loop or before the closing
  // row has the brand; a last page or a page broken before the second observation row has none.
  // With 8 items the closing row falls on 22, the first row on 23 and the mark on 21.
  const std::vector<Caso> casos = {
      {"one page: the final footer has no brand", 3, "", {pagina(1, 3, {{17, 6, fecho, D}}, false)}},
      {"a break in the item loop",
       11,
       "",
       {pagina(1, 10, {{23, 124, "CONTINUA...", E}}, true), pagina(11, 11, {{15, 6, fecho, D}}, false)}},
      {"a break before the closing row, which a new page leaves out",
       10,
       "obs",
       {pagina(1, 10, {{23, 124, "CONTINUA...", E}}, true), pagina(1, 0, {{14, 6, "obs", E}}, false)}},
      {"a break before the second observation row",
       8,
       a126 + b126,
       {pagina(1, 8, {{22, 6, fecho, D}, {23, 6, a126, E}, {21, 124, "CONTINUA...", E}}, false),
        pagina(1, 0, {{14, 6, b126, E}}, false)}},
  };
  for (const Caso& caso : casos) {
    Continuada f;
    f.Itens(caso.itens);
    f.form.Memo1->Text = caso.memo;
    f.Imprime(ImprimeCertificadoAvulsoBrantel);
    f.ConferePaginas(caso.paginas, caso.nome);
  }
}

TEST(CaldrixNorte, ThePlantsSenderNameAndTheRowsShipperWithoutTotals) {
  Continuada f;
  f.db.RunScript("UPDATE TALVO_FIS.EMPRESA SET RAZAO_SOCIAL = 'BERLOVETA' WHERE CODIGO_EMPRESA = 1");
  f.Itens(2);
  f.Imprime(ImprimeCertificadoAvulsoCaldrixNorte);
  TPaginaImpressa p;
  ItensEsperados(p, 11, 1, 2, ColunasCaldrix);
  p.push_back({13, 9, FechoCaldrix, D});
  RodapeCaldrix(p, 1, 2);
  std::erase_if(p, [](const TCelulaImpressa& c) {
    return std::get<0>(c) == 24 && (std::get<1>(c) == 76 || std::get<1>(c) == 97);
  });
  *std::find(p.begin(), p.end(), TCelulaImpressa{26, 86, "Frigorífico Teste Ltda", E}) = {
      26, 86, "Distribuidora Norte Ltda", E};
  *std::find(p.begin(), p.end(), TCelulaImpressa{28, 86, "Frigorífico Teste Ltda", E}) = {28, 86, "BERLOVETA", E};
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.Pagina(0), Ordenada(p));
}

// The same value as D; the separate name marks Marvosk's cells.
constexpr int P10 = rdprint::Normal;  // Imp on marvosk's page: 10 characters per inch

// Consignee and destination are parameters so the several-consignee tests can expect "DIVERSOS";
// only the embarkation point at 34,47 is in E.
void RodapeMarvosk(TPaginaImpressa& p, const QString& consignatario, const QString& destino) {
  p.insert(p.end(), {{24, 12, "500", P10},
                     {24, 45, "1", P10},
                     {24, 75, "5 GRAUS", P10},
                     {26, 18, "Frigorífico Teste Ltda", P10},
                     {26, 56, consignatario, P10},
                     {27, 17, "MARVOSK - SIF 1234", P10},
                     {28, 23, "MARVOSK", P10},
                     {28, 56, "Frigorífico Teste Ltda", P10},
                     {29, 18, "ABC1234", P10},
                     {29, 53, destino, P10},
                     {30, 24, "14:30:00", P10},
                     {31, 13, "L-77", P10},
                     {32, 55, "3", P10},
                     {34, 47, "Campo Grande - MS", E},
                     {34, 66, "05", P10},
                     {34, 71, "Março", P10},
                     {34, 89, "26", P10}});
}

// Items start at the given line, the description in E and the numbers in P10 with narrower widths
// (10 and 7).
void ItensMarvosk(TPaginaImpressa& p, int linha, int de, int ate) {
  for (int i = de; i <= ate; ++i, ++linha) {
    p.push_back({linha, 4, NomeItem(i), E});
    p.push_back({linha, 55, Peso(i * 10 + 0.5, 10), P10});
    p.push_back({linha, 66, Quantidade(i, 7), P10});
    p.push_back({linha, 78, "CAIXAS", P10});
  }
}

class Marvosk : public ::testing::Test, public Continuada {};

// Marvosk sets its own page of 44 lines by 94 columns, replacing the fixture's 160 by 66.
TEST_F(Marvosk, ItsOwnPageAndPitchAndTheMarkBelowTheLastItem) {
  Itens(11);
  form.Memo1->Text = QString(86, u'a') + "b";
  Imprime(ImprimeCertificadoAvulsoMarvosk);
  EXPECT_EQ(form.RDprint1->TamanhoQteLinhas, 44);
  EXPECT_EQ(form.RDprint1->TamanhoQteColunas, 94);
  EXPECT_EQ(form.RDprint1->FonteTamanhoPadrao, rdprint::S10cpp);
  ASSERT_EQ(Paginas(), 2u);
  TPaginaImpressa p1;
  ItensMarvosk(p1, 12, 1, 10);
  p1.push_back({22, 4, "CONTINUA...", P10});
  RodapeMarvosk(p1, "Casa de Carnes São Jorge Ltda", "Curitiba - PR");
  EXPECT_EQ(Pagina(0), Ordenada(p1));
  TPaginaImpressa p2;
  ItensMarvosk(p2, 12, 11, 11);
  p2.insert(p2.end(), {{13, 3, QString(90, u'*'), P10}, {14, 4, QString(86, u'a'), P10}, {15, 4, "b", P10}});
  RodapeMarvosk(p2, "Casa de Carnes São Jorge Ltda", "Curitiba - PR");
  EXPECT_EQ(Pagina(1), Ordenada(p2));
}

// The first row's consignee and destination are in the form before its first check: "DIVERSOS" only
// when both differ, also on a form that printed another document before.
TEST(CasosMarvosk, SeveralConsigneesOnlyWhenTheyDiffer) {
  const TLinha outra = {"500", "Açougue Central", "Londrina - PR"};
  struct Caso {
    const char* nome;
    std::vector<TLinha> linhas;
    QString consignatario, destino;
  };
  for (const Caso& caso :
       {Caso{"one row", {Nota500}, Nota500.consignatario, Nota500.destino},
        Caso{"two rows of one consignee", {Nota500, Nota500}, Nota500.consignatario, Nota500.destino},
        Caso{"two consignees", {Nota500, outra}, "DIVERSOS", "DIVERSOS"}}) {
    Continuada f;
    // Values left from an earlier document; each case shows they are replaced by the first row's
    // before the comparison.
    f.form.ConsignatarioInicial = "Outro documento";
    f.form.DestinoInicial = "Outra cidade";
    ComLinhas(f.form, caso.linhas);
    ImprimeCertificadoAvulsoMarvosk(f.variavel);
    f.form.RDprint1->Fechar();
    EXPECT_EQ(f.Texto(26, 56), caso.consignatario) << caso.nome;
    EXPECT_EQ(f.Texto(29, 53), caso.destino) << caso.nome;
  }
}

TEST_F(Marvosk, NoSealTimeWhenZero) {
  Itens(1);
  form.AdrockDateTimeEdit3->Time = 0;
  Imprime(ImprimeCertificadoAvulsoMarvosk);
  EXPECT_EQ(Texto(30, 24), "");
  EXPECT_EQ(Texto(13, 3), QString(90, u'*'));
}

const std::vector<int> ColunasGuia = {5, 76, 96, 115};

void RodapeGuia(TPaginaImpressa& p, int de, int ate) {
  const double peso = PesoDosItens(de, ate);
  const double quantidade = QuantidadeDosItens(de, ate);
  p.insert(p.end(), {{27, 18, "500", E},
                     {27, 58, "1", E},
                     {27, 76, Peso(peso), E},
                     {27, 96, Quantidade(quantidade, 9), E},
                     {27, 122, "5 GRAUS", E},
                     {29, 28, "Campo Grande - MS", E},
                     {29, 84, "Frigorífico Teste Ltda", E},
                     {31, 28, "CARIMBO OFICIAL", E},
                     {31, 84, "Casa de Carnes São Jorge Ltda", E},
                     {32, 35, "Unidade Campo Grande", E},
                     {32, 86, "Frigorífico Teste Ltda", E},
                     {34, 33, "RODOVIARIO", E},
                     {34, 84, "Curitiba - PR", E},
                     {35, 35, "14:30:00", E},
                     {35, 84, "L-77 / S.I.F 1234", E},
                     {37, 74, "03", E},
                     {39, 72, "Campo Grande", E},
                     {39, 98, "05", D},
                     {39, 110, "Março", D},
                     {39, 128, "2026", D}});
}

TEST(CasosGuiaCaldrix, PagesWithoutTheMark) {
  const QString asteriscos = QString(126, u'*'), xis = QString(126, u'X');
  const QString obs = "Obs:" + QString(100, u'm') + QString(22, u'X');
  struct Caso {
    const char* nome;
    int itens;
    QString memo;
    std::vector<std::vector<TCelulaImpressa>> linhas;
    std::vector<std::pair<int, int>> itensPorPagina;
  };
  std::vector<TCelulaImpressa> tres = {{15, 5, asteriscos, E}, {16, 5, obs, E}};
  for (int l = 17; l <= 26; ++l) tres.push_back({l, 5, xis, E});
  const std::vector<Caso> casos = {
      {"15 items: one page", 15, "", {{}}, {{1, 15}}},
      {"the 16th item on page 2 with the closing row", 16, "", {{}, {{13, 5, asteriscos, E}}}, {{1, 15}, {16, 16}}},
      {"3 items and a block of two rows", 3, QString(100, u'm'), {tres}, {{1, 3}}},
      {"13 items leave the block's rows",
       13,
       QString(100, u'm'),
       {{{25, 5, asteriscos, E}, {26, 5, obs, E}}},
       {{1, 13}}},
  };
  for (const Caso& caso : casos) {
    Continuada f;
    f.Itens(caso.itens);
    f.form.Memo1->Text = caso.memo;
    f.Imprime(ImprimeGuiaTransitoAvulsoCaldrix);
    ASSERT_EQ(f.Paginas(), caso.linhas.size()) << caso.nome;
    for (std::size_t p = 0; p < caso.linhas.size(); ++p) {
      TPaginaImpressa esperada(caso.linhas[p].begin(), caso.linhas[p].end());
      const auto [de, ate] = caso.itensPorPagina[p];
      ItensEsperados(esperada, 12, de, ate, ColunasGuia, 0, 15, 9);
      RodapeGuia(esperada, de, ate);
      EXPECT_EQ(f.Pagina(p), Ordenada(esperada)) << caso.nome << " page " << p + 1;
    }
  }
}

TEST(GuiaCaldrix, RowsInTheOrderOfTheProductCodeOnTheHostsOwnParameter) {
  Continuada f;
  f.Itens(2, 20);  // ITEM 01, 02 of tallow, in drums
  f.Itens(2, 10);  // ITEM 01, 02 of striploin, in boxes: the host's order mixes the two
  f.Nota(2, 600);
  f.Itens(1, 10, 2);  // another invoice's item, which the host's parameter keeps out
  f.Imprime(ImprimeGuiaTransitoAvulsoCaldrix);
  EXPECT_EQ(f.Texto(12, 115), "CAIXAS");
  EXPECT_EQ(f.Texto(13, 115), "CAIXAS");
  EXPECT_EQ(f.Texto(14, 115), "TAMBORES");
  EXPECT_EQ(f.Texto(15, 115), "TAMBORES");
  EXPECT_EQ(f.Texto(16, 5), QString(126, u'*'));
  // The routine itself wraps the query and orders it by PRODUTO.
  EXPECT_TRUE(f.form.Q_Relatorio->SQL().Text().startsWith("SELECT * FROM ( "));
  EXPECT_TRUE(f.form.Q_Relatorio->SQL().Text().trimmed().endsWith(" ) ORDER BY PRODUTO"));
}

TEST(GuiaCaldrix, WithoutAnEstablishmentTheSifStandsInItsPlace) {
  Continuada f;
  f.db.RunScript("UPDATE TALVO_FIS.EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
  f.Itens(1);
  f.Imprime(ImprimeGuiaTransitoAvulsoCaldrix);
  EXPECT_EQ(f.Texto(32, 35), "S.I.F 1234");
}

// 13 items exceed a caldrix-style page of 12 and 16 exceed the guide's 15, so page 2 exists for
// ConfereExportacao to compare.
TEST(Exportacoes, TheContinuationFamilyIsExportedUnderItsOrdinals) {
  ConfereExportacao<Continuada>("ex_impressao_certificado_sanitario_caldrix", 114, ImprimeCertificadoAvulsoCaldrix, 13);
  ConfereExportacao<Continuada>("ex_impressao_certificado_sanitario_caldrixnorte", 113,
                                ImprimeCertificadoAvulsoCaldrixNorte, 13);
  ConfereExportacao<Continuada>("ex_impressao_certificado_sanitario_hostrel", 112, ImprimeCertificadoAvulsoHostrel, 13);
  ConfereExportacao<Continuada>("ex_impressao_certificado_sanitario_brantel", 106, ImprimeCertificadoAvulsoBrantel, 13);
  ConfereExportacao<Continuada>("ex_impressao_certificado_sanitario_marvosk", 105, ImprimeCertificadoAvulsoMarvosk, 13);
  ConfereExportacao<Continuada>("ex_impressao_guia_transito_caldrix", 96, ImprimeGuiaTransitoAvulsoCaldrix, 16);
}

}  // namespace
