// The two-layout editions besides sorvane, each page compared whole: every text placed on it must be an
// item row, a strike-out or observation row, or a cell of the footer copy that page ends with.
#include "CertificateFixture.h"

#include "core/ExportTable.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "print/certificate_guide/two_layout/Editions.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

using namespace talvo;
using TPosicoes = std::vector<std::pair<int, int>>;

// The expected geometry of one printed form: the tests put item rows on lines F to F + C - 1, one
// cell per entry of ColunasItem, strike-outs at ColunaRisco and memo text at ColunaObservacao,
// then add one of the three footer copies.
struct TForma {
  int F, C;
  std::vector<int> ColunasItem;  // printed columns; the first is the description's
  int ColunaObservacao, ColunaRisco;
  // Quebra ends a page cut by items and Continuacao a page the memo runs on from. The third entry
  // of Final is read as the line and column of the weight total, so the order of a footer list
  // matters there.
  TPosicoes Quebra, Continuacao, Final;  // footer copies; an empty copy is the final one
  // When true, the memo starts on the row after the last item, and a page of items ends with a
  // single strike-out row instead of strike-outs down to the foot.
  bool ObservacoesAposItens = false;
};

struct TEdicao {
  const char* Exportacao;
  int Ordinal;
  int Largura;  // observation row
  // Returns the edition's own description of its two forms, which only the layout check reads.
  certificado::TEdicaoDuasFormas (*Descritor)();
  // The tests use Comestivel for product 10 and NaoComestivel for product 20.
  TForma Comestivel, NaoComestivel;
  bool Faltero = false;  // Q_Relatorio carries CODIGO_PRODUTO_SIF
};

// Replaces each position of de with the one at the same index of para, first match only. Each
// entry of de must be present in base. PardelGuia uses it to move the five cells at column 106 to
// column 107.
TPosicoes Com(TPosicoes base, const TPosicoes& de, const TPosicoes& para) {
  for (std::size_t i = 0; i < de.size(); ++i) *std::find(base.begin(), base.end(), de[i]) = para[i];
  return base;
}

// Sorted or not, these lists are only compared after sorting, so just the third entry's place
// matters.
const TPosicoes SorvaneComestivel = {{35, 30},  {35, 60},  {35, 80}, {35, 103}, {35, 122}, {37, 37},  {37, 106},
                                     {39, 37},  {39, 106}, {41, 49}, {41, 106}, {43, 36},  {43, 106}, {45, 49},
                                     {45, 106}, {47, 99},  {50, 64}, {50, 101}, {50, 115}, {50, 150}};
const TPosicoes SorvaneNaoComestivel = {{34, 30},  {34, 60},  {34, 78}, {34, 100}, {34, 120}, {36, 37},  {36, 106},
                                        {38, 37},  {38, 106}, {40, 49}, {40, 106}, {42, 36},  {42, 106}, {45, 49},
                                        {45, 106}, {47, 95},  {49, 62}, {49, 101}, {49, 115}, {49, 150}};
const TPosicoes Pardel = {{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 106},
                          {35, 37},  {35, 106}, {37, 40}, {37, 106}, {39, 34},  {39, 106}, {41, 49},
                          {41, 106}, {43, 85},  {47, 62}, {47, 101}, {47, 117}, {47, 150}};
const TPosicoes PardelGuia = Com(Pardel, {{33, 106}, {35, 106}, {37, 106}, {39, 106}, {41, 106}},
                                 {{33, 107}, {35, 107}, {37, 107}, {39, 107}, {41, 107}});
const TPosicoes Kelmo = {{38, 30},  {38, 60},  {38, 77}, {38, 100}, {38, 130}, {40, 37},  {40, 115},
                         {42, 37},  {42, 115}, {44, 40}, {44, 115}, {46, 34},  {46, 115}, {48, 49},
                         {48, 115}, {50, 90},  {53, 62}, {53, 101}, {53, 117}, {53, 150}};
const TPosicoes Drosna = {{35, 34},  {35, 64},  {35, 84}, {35, 107}, {35, 126}, {37, 41},  {37, 110},
                          {39, 41},  {39, 110}, {41, 53}, {41, 110}, {43, 40},  {43, 110}, {45, 53},
                          {45, 110}, {47, 103}, {49, 57}, {49, 96},  {49, 112}, {49, 146}};
const TPosicoes Tulven = {{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83},
                          {38, 22}, {38, 83}, {40, 32}, {40, 83}, {42, 25},  {42, 83}, {44, 42},
                          {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83},  {49, 123}};
// With the series "1": its "3" at the given column, the copies at the other.
TPosicoes Halvik(int colunaTres, int colunaVias) {
  return {{27, 26},  {27, colunaTres}, {27, 80}, {27, 101}, {27, 116}, {29, 40},  {29, 104},
          {30, 40},  {30, 104},        {31, 40}, {31, 104}, {32, 40},  {32, 104}, {33, 40},
          {33, 104}, {34, colunaVias}, {40, 49}, {40, 99},  {40, 113}, {40, 143}};
}

// Shared by both forms of the two sorvane halvik editions, with the description at column 8, the
// same column their memo and strike-outs use.
const std::vector<int> ItemSorvane = {8, 80, 103, 122};

// Each entry becomes one instance of every parameterized test below. In halvik's forms the
// description sits at column 20 and column 7 carries the product's code, which is also the edible
// form's strike-out column.
const TEdicao Edicoes[] = {
    {"ex_impressao_certificado_sanitario_sorvane_pardel",
     109,
     120,
     certificado::CertificadoSorvanePardel,
     {17, 12, {8, 85, 106, 130}, 8, 8, {}, {}, Pardel},
     {17, 12, {8, 85, 106, 130}, 8, 8, {}, {}, Pardel}},
    {"ex_impressao_guia_transito_sorvane_pardel",
     92,
     120,
     certificado::GuiaSorvanePardel,
     {17, 12, {8, 85, 106, 130}, 8, 8, {}, {}, PardelGuia},
     {17, 12, {8, 85, 106, 130}, 8, 8, {}, {}, PardelGuia}},
    {"ex_ImpressaoCertificadoSanitarioSorvaneHalvik",
     107,
     120,
     certificado::CertificadoSorvaneHalvik,
     {16, 18, ItemSorvane, 8, 8, {}, {}, SorvaneComestivel},
     {16, 18, ItemSorvane, 8, 8, {}, {}, SorvaneComestivel}},
    {"ex_ImpressaoGuiaTransitoSorvaneHalvik",
     91,
     120,
     certificado::GuiaSorvaneHalvik,
     {16, 18, ItemSorvane, 8, 8, Com(SorvaneComestivel, {{39, 106}}, {{39, 107}}), {}, SorvaneComestivel},
     {16,
      18,
      ItemSorvane,
      8,
      8,
      Com(SorvaneComestivel, {{37, 106}, {39, 106}}, {{37, 107}, {39, 107}}),
      {},
      SorvaneComestivel}},
    {"ex_impressao_certificado_sanitario_sorvane_kelmo",
     108,
     120,
     certificado::CertificadoSorvaneKelmo,
     {20, 16, {8, 77, 100, 130}, 8, 8, {}, {}, Kelmo},
     {20, 16, {8, 77, 100, 130}, 8, 8, {}, {}, Kelmo}},
    {"ex_impressao_certificado_sanitario_drosna",
     104,
     120,
     certificado::CertificadoDrosna,
     {18, 16, {12, 84, 107, 126}, 12, 12, {}, {}, Drosna},
     {18, 14, {8, 78, 100, 119}, 8, 8, {}, {}, SorvaneNaoComestivel}},
    {"ex_impressao_guia_transito_tulven",
     95,
     131,
     certificado::GuiaTulven,
     {17, 14, {1, 68, 86, 108}, 1, 1, {}, {}, Tulven},
     {17, 14, {1, 68, 86, 108}, 1, 1, {}, {}, Tulven}},
    {"ex_impressao_guia_transito_halvik",
     87,
     120,
     certificado::GuiaHalvik,
     {15, 12, {20, 7, 80, 101, 122}, 8, 7, Halvik(60, 89), Halvik(60, 89), Halvik(53, 89), true},
     {15, 12, {20, 7, 80, 101, 122}, 8, 8, Halvik(53, 89), Halvik(53, 104), Halvik(53, 104)},
     true},
};

// Lets gtest show a parameter as its export name in test output.
void PrintTo(const TEdicao& e, std::ostream* os) { *os << e.Exportacao; }

// Looks the edition up in the export table by name and casts its entry to the print routine. Gives
// null when the name is not exported.
TRotina Rotina(const TEdicao& e) {
  const ExportRow* row = FindExport(e.Exportacao);
  return row ? reinterpret_cast<TRotina>(row->entry) : nullptr;
}

// A form whose every footer cell prints: a temperature, a seal time, the firm name of the settings.
class Impressao : public CertificateFixture {
 public:
  // Writes a settings file holding tulven's short name into the temporary directory and points the
  // settings variable at it. It then fills the temperature, seal number and seal time so every
  // footer cell has text. For the faltero editions it wraps the form's query to add
  // CODIGO_PRODUTO_SIF as PRODUTO/SIF and sort by DESCRICAO.
  explicit Impressao(const TEdicao& e) : edicao(e) {
    const QString ini = pasta.filePath("edicoes.ini");
    QFile arquivo(ini);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write("[tulven]\nNomeCurto=TULVEN ALIMENTOS\n");
    arquivo.close();
    qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
    form.edGrau1->Text = "5";
    form.edNumeroLacre->Text = "L-77";
    form.AdrockDateTimeEdit3->Time = rtl::EncodeTime(14, 30, 0, 0);
    if (e.Faltero) {
      const QString sql = form.Q_Relatorio->SQL().Text();
      form.Q_Relatorio->SQL().SetText("SELECT Q.*, Q.PRODUTO || '/' || Q.SIF CODIGO_PRODUTO_SIF FROM (" + sql +
                                      ") Q ORDER BY Q.DESCRICAO");
    }
  }
  // Unsets the variable so later tests do not read a file that disappears with pasta.
  ~Impressao() { qunsetenv("TALVO_EDITION_SETTINGS"); }

  void Imprime() { CertificateFixture::Imprime(Rotina(edicao)); }

  // Keeps only line and column of each placement on the last document's page. Sorting makes the
  // comparison independent of print order. at() throws when the page does not exist.
  TPosicoes Pagina(std::size_t pagina) const {
    TPosicoes posicoes;
    for (const rdprint::Placement& p : sink.documents.back().pages.at(pagina)) posicoes.push_back({p.line, p.column});
    std::sort(posicoes.begin(), posicoes.end());
    return posicoes;
  }

  // A reference: the edition must outlive the fixture, which the static Edicoes table guarantees.
  const TEdicao& edicao;
  QTemporaryDir pasta;
};

// What a page must hold, built from the edition's printed form.
struct TEsperado {
  const TForma& forma;
  TPosicoes posicoes = {};
  // Adds one position per item column for each line de to ate inclusive. For example, Itens(F, F +
  // 2) on a four-column form adds twelve.
  void Itens(int de, int ate) {
    for (int l = de; l <= ate; ++l)
      for (int c : forma.ColunasItem) posicoes.push_back({l, c});
  }
  void Riscos(int de, int ate) {
    for (int l = de; l <= ate; ++l) posicoes.push_back({l, forma.ColunaRisco});
  }
  void Observacoes(int de, int ate) {
    for (int l = de; l <= ate; ++l) posicoes.push_back({l, forma.ColunaObservacao});
  }
  // Merges a copy with the footer and sorts it the way Pagina does, so equal pages compare equal.
  // posicoes itself is left unchanged.
  TPosicoes Com(const TPosicoes& rodape) {
    TPosicoes todas = posicoes;
    todas.insert(todas.end(), rodape.begin(), rodape.end());
    std::sort(todas.begin(), todas.end());
    return todas;
  }
};

// The expected text of a weight total: the value formatted with ",0.000" and passed through
// AlinhaDireita at width 15.
QString Peso(double v) { return AlinhaDireita(rtl::FormatFloat(",0.000", v), 15); }

class EdicaoDuasFormas : public ::testing::TestWithParam<TEdicao> {};

// The ordinal in the export table must match the one listed for the edition.
TEST_P(EdicaoDuasFormas, IsExportedUnderItsOrdinal) {
  const ExportRow* row = FindExport(GetParam().Exportacao);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ordinal, GetParam().Ordinal);
}

// C + 1 items: page 1 full with the page-break footer, page 2 the last item, its strike-outs and the
// final footer, each footer with its own page's totals.
TEST_P(EdicaoDuasFormas, TheItemAfterAFullPageStartsTheNextOne) {
  for (int produto : {10, 20}) {
    Impressao f(GetParam());
    const TForma& forma = produto == 10 ? GetParam().Comestivel : GetParam().NaoComestivel;
    const int F = forma.F, C = forma.C;
    f.Itens(C + 1, produto);
    f.Imprime();
    ASSERT_EQ(f.Paginas(), 2u) << produto;
    TEsperado p1{forma};
    p1.Itens(F, F + C - 1);
    EXPECT_EQ(f.Pagina(0), p1.Com(forma.Quebra.empty() ? forma.Final : forma.Quebra)) << produto;
    TEsperado p2{forma};
    p2.Itens(F, F);
    // With ObservacoesAposItens only the row after the single item is struck out. Otherwise every
    // row down to the foot is.
    if (forma.ObservacoesAposItens)
      p2.Riscos(F + 1, F + 1);
    else
      p2.Riscos(F + 1, F + C - 1);
    EXPECT_EQ(f.Pagina(1), p2.Com(forma.Final)) << produto;

    const int descricao = forma.ColunasItem[0];
    // Descriptions carry two-digit numbers. With C = 12, page 1 ends with "ITEM 12" and page 2
    // opens with "ITEM 13".
    EXPECT_EQ(f.Texto(F + C - 1, descricao, 0), QStringLiteral("ITEM %1").arg(C, 2, 10, QChar(u'0')));
    EXPECT_EQ(f.Texto(F, descricao, 1), QStringLiteral("ITEM %1").arg(C + 1, 2, 10, QChar(u'0')));
    const auto [linhaTotais, colunaPeso] = forma.Final[2];
    // The expectation is the sum of 10·i + 0.5 over items 1 to C, and item C + 1 alone on page 2.
    // With C = 12 that is 780 + 6 = 786.000 and 130.500. C·(C + 1)/2 is exact in integers, since
    // one of two consecutive numbers is even.
    EXPECT_EQ(f.Texto(linhaTotais, colunaPeso, 0), Peso(C * (C + 1) / 2 * 10 + C * 0.5)) << produto;
    EXPECT_EQ(f.Texto(linhaTotais, colunaPeso, 1), Peso((C + 1) * 10 + 0.5)) << produto;
  }
}

// A memo of rows "aaa..", "bbb..": the rows it was cut into, read back in order over the pages.
QString Memo(int linhas, int largura) {
  // Each row is largura copies of one letter, cycling through 23 letters, so a lost or duplicated
  // piece shows as a wrong letter count. Memo(2, 3) is "aaabbb".
  QString memo;
  for (int i = 0; i < linhas; ++i) memo += QString(largura, QChar(u'a' + i % 23));
  return memo;
}

// The item, strike-out and SIF texts share the observation column on some forms (tulven uses
// column 1 for all three), so they are dropped before the memo is rebuilt.
QString ObservacoesImpressas(const Impressao& f, const TForma& forma) {
  QString texto;
  for (std::size_t p = 0; p < f.Paginas(); ++p)
    for (int l : f.Linhas(forma.ColunaObservacao, p)) {
      const QString t = f.Texto(l, forma.ColunaObservacao, p);
      if (!t.startsWith("ITEM ") && !t.startsWith("xxx") && !t.startsWith("SIF")) texto += t;
    }
  return texto;
}

// Eight rows fill the reserved rows at the foot of the item area.
TEST_P(EdicaoDuasFormas, EightObservationRowsFillTheReservedRows) {
  for (int produto : {10, 20}) {
    Impressao f(GetParam());
    const TForma& forma = produto == 10 ? GetParam().Comestivel : GetParam().NaoComestivel;
    const int F = forma.F, C = forma.C, W = GetParam().Largura;
    f.Itens(3, produto);
    f.form.Memo1->Text = Memo(8, W);
    f.Imprime();
    ASSERT_EQ(f.Paginas(), 1u) << produto;
    TEsperado p{forma};
    p.Itens(F, F + 2);
    if (forma.ObservacoesAposItens) {
      // On this form the memo simply follows the three items on lines F + 3 to F + 10.
      p.Observacoes(F + 3, F + 10);
    } else {
      // The eight memo rows take the foot of the item area and strike-outs fill the gap. With C =
      // 12 that is one strike-out on F + 3 and the memo on F + 4 to F + 11.
      p.Riscos(F + 3, F + C - 9);
      p.Observacoes(F + C - 8, F + C - 1);
    }
    EXPECT_EQ(f.Pagina(0), p.Com(forma.Final)) << produto;
    EXPECT_EQ(ObservacoesImpressas(f, forma), Memo(8, W)) << produto;
  }
}

// A memo too long to reserve rows runs on after the items and over continuation pages, which carry
// zero totals; not a character is lost.
TEST_P(EdicaoDuasFormas, ALongMemoContinuesOnPagesOfItsOwn) {
  for (int produto : {10, 20}) {
    Impressao f(GetParam());
    const TForma& forma = produto == 10 ? GetParam().Comestivel : GetParam().NaoComestivel;
    const int F = forma.F, C = forma.C, W = GetParam().Largura;
    // With reserved rows: C - 3 memo rows after three items, C - 1 after one strike-out on page 2,
    // and 2 on page 3. With C = 12 that is 9 + 11 + 2 = 22. Without them the same total splits as
    // C - 3, C and 1.
    const int linhas = (C - 3) + (C - 1) + 2;
    f.Itens(3, produto);
    f.form.Memo1->Text = Memo(linhas, W);
    f.Imprime();
    ASSERT_EQ(f.Paginas(), 3u) << produto;
    const TPosicoes& continuacao = forma.Continuacao.empty() ? forma.Final : forma.Continuacao;
    TEsperado p1{forma};
    p1.Itens(F, F + 2);
    p1.Observacoes(F + 3, F + C - 1);
    EXPECT_EQ(f.Pagina(0), p1.Com(continuacao)) << produto;
    TEsperado p2{forma}, p3{forma};
    if (forma.ObservacoesAposItens) {
      p2.Observacoes(F, F + C - 1);
      p3.Observacoes(F, F + 0);
    } else {
      p2.Riscos(F, F);
      p2.Observacoes(F + 1, F + C - 1);
      p3.Riscos(F, F);
      p3.Observacoes(F + 1, F + 2);
    }
    EXPECT_EQ(f.Pagina(1), p2.Com(continuacao)) << produto;
    EXPECT_EQ(f.Pagina(2), p3.Com(forma.Final)) << produto;
    EXPECT_EQ(ObservacoesImpressas(f, forma), Memo(linhas, W)) << produto;
    const auto [linhaTotais, colunaPeso] = forma.Final[2];
    // The last page carries no items, so its weight total is zero.
    EXPECT_EQ(f.Texto(linhaTotais, colunaPeso, 2), Peso(0)) << produto;
  }
}

TEST_P(EdicaoDuasFormas, BothFormsPassTheLayoutCheck) {
  using certificado::Leiaute;
  const certificado::TEdicaoDuasFormas e = GetParam().Descritor();
  for (const certificado::TFormaCertificado* forma : {&e.Comestivel, &e.NaoComestivel}) {
    // ConfereLeiaute returns one message per fault it finds, joined into the failure text.
    const QStringList faltas = ConfereLeiaute(Leiaute(e, *forma));
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
  }
}

// Export names become the test names, so each must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Edicoes, EdicaoDuasFormas, ::testing::ValuesIn(Edicoes),
                         [](const ::testing::TestParamInfo<TEdicao>& info) {
                           return std::string(info.param.Exportacao);
                         });

}  // namespace

namespace {

// The name must be in Edicoes, or end() is dereferenced.
const TEdicao& EdicaoDe(const char* exportacao) {
  return *std::find_if(std::begin(Edicoes), std::end(Edicoes),
                       [&](const TEdicao& e) { return QString(e.Exportacao) == exportacao; });
}

// A zero seal time prints as "XXXXXX", and the date comes from the fixed clock. The cell at column
// 150 prints only when the report is 150 columns wide; at 142 it stays empty.
TEST(Kelmo, ADateOfTheClockAndASealTimeNotGiven) {
  const RelogioFixo relogio(CincoDeMarco);
  for (int colunas : {150, 142}) {
    Impressao f(EdicaoDe("ex_impressao_certificado_sanitario_sorvane_kelmo"));
    f.form.AdrockDateTimeEdit3->Time = 0;
    f.Itens(1);
    f.form.RDprint1->TamanhoQteColunas = colunas;
    f.Imprime();
    EXPECT_EQ(f.Texto(48, 49), "XXXXXX");
    EXPECT_EQ(f.Texto(53, 101), "05");
    EXPECT_EQ(f.Texto(53, 117), "Março");
    EXPECT_EQ(f.Texto(53, 150), colunas == 150 ? "26" : "") << colunas;
  }
}

// The firm name comes from the settings file the fixture writes. The row after the single item is
// struck out across the full 131-character width.
TEST(Tulven, SetsItsPageAndPrintsTheCustomersFirmName) {
  Impressao f(EdicaoDe("ex_impressao_guia_transito_tulven"));
  f.Itens(1);
  f.Imprime();
  EXPECT_EQ(f.form.RDprint1->TamanhoQteLinhas, 48);
  EXPECT_EQ(f.form.RDprint1->TamanhoQteLPP, rdprint::Oito);
  EXPECT_EQ(f.form.RDprint1->TamanhoQteColunas, 160);  // left as the host set it
  EXPECT_EQ(f.Texto(38, 22), "TULVEN ALIMENTOS");
  EXPECT_EQ(f.Texto(17, 1), "ITEM 01");
  EXPECT_EQ(f.Texto(18, 1), QString(131, u'x'));
}

class Halvik : public ::testing::Test {
 protected:
  // Each halvik test gets a fresh fixture on that edition.
  Impressao f{EdicaoDe("ex_impressao_guia_transito_halvik")};
};

// 5 items and 200 characters: the observations right after the items, one strike-out row, and the
// final footer's place-and-date line in 10 characters per inch.
TEST_F(Halvik, EdibleObservationsFollowTheItems) {
  f.Itens(5);
  f.form.Memo1->Text = QString(200, u'o');
  f.Imprime();
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.Texto(20, 8), QString(120, u'o'));
  EXPECT_EQ(f.Texto(21, 8), QString(80, u'o'));
  EXPECT_EQ(f.Texto(22, 7), QString(120, u'x'));
  EXPECT_EQ(f.Estilos(40, 99), rdprint::Normal);
  EXPECT_EQ(f.Estilos(27, 80), rdprint::Comp17);
}

// Thirteen items exceed the edible form's twelve rows, giving two pages. The product code opens
// each row ahead of the description.
TEST_F(Halvik, ItemRowsOpenWithTheProductsSifCodeAndTheFooterReadsTheCurrentRow) {
  f.Itens(13);
  f.form.EdtSif->Text = "9999";
  f.Imprime();
  ASSERT_EQ(f.Paginas(), 2u);
  EXPECT_EQ(f.Texto(15, 7), "10/1234");
  EXPECT_EQ(f.Texto(15, 20), "ITEM 01");
  for (std::size_t pagina : {0u, 1u}) {
    EXPECT_EQ(f.Texto(30, 40, pagina), "TALVO");
    EXPECT_EQ(f.Texto(31, 40, pagina), "SIF - 1234");  // EdtSif is not read
  }
  EXPECT_EQ(f.Estilos(40, 99, 0), rdprint::Comp17);  // the page break's copy
}

// The "3" at column 60 of a series of "1" is left out, and the typed series prints at column 53 on
// both pages.
TEST_F(Halvik, ASeriesOtherThanOneIsPrintedAsTyped) {
  f.Itens(13);
  f.form.edSerie->Text = "2";
  f.Imprime();
  EXPECT_EQ(f.Texto(27, 53, 0), "2");
  EXPECT_EQ(f.Texto(27, 60, 0), "");
  EXPECT_EQ(f.Texto(27, 53, 1), "2");
}

}  // namespace
