// The placing rules of the component, one table of cases over the page model.
#include "ReportFixture.h"

#include <functional>

namespace rdprint {
namespace {

// One placed text flattened for comparison: page is 1-based because the test adds 1 to the page
// index, line and column are as passed to Imp/ImpF, and styles is the combined flag value stored
// on the placement.
struct Cell {
  int page, line, column, styles;
  QString text;
};

// Each case runs `calls` on an open report and must produce exactly `cells`, in placement order,
// and exactly the `errors` strings delivered through OnErro, in order; an empty `cells` means
// nothing may be placed.
struct RuleCase {
  const char* name;
  std::function<void(TRDprint& rd, TRDprint& other)> calls;  // between Abrir on `rd` and Fechar
  std::vector<Cell> cells;
  QStringList errors;
};

const RuleCase kCases[] = {
    {"EmptyTextPlacesNothing", [](TRDprint& rd, TRDprint&) { rd.Imp(1, 1, QString()); }, {}, {}},
    {"LineZero",
     [](TRDprint& rd, TRDprint&) { rd.Imp(0, 5, "x"); },
     {},
     {"Erro #09 - (POSIÇÃO INVÁLIDA) Linha 0, Coluna 5"}},
    {"Line1000",
     [](TRDprint& rd, TRDprint&) { rd.ImpF(1000, 5, "x", 1); },
     {},
     {"Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1000, Coluna 5"}},
    {"Line999IsLegal", [](TRDprint& rd, TRDprint&) { rd.Imp(999, 1, "x"); }, {{1, 999, 1, Normal, "x"}}, {}},
    {"ColumnZero",
     [](TRDprint& rd, TRDprint&) { rd.Imp(3, 0, "x"); },
     {},
     {"Erro #09 - (POSIÇÃO INVÁLIDA) Linha 3, Coluna 0"}},
    {"LastColumnIsLegal", [](TRDprint& rd, TRDprint&) { rd.Imp(3, 80, "x"); }, {{1, 3, 80, Normal, "x"}}, {}},
    {"PastLastColumn",
     [](TRDprint& rd, TRDprint&) { rd.Imp(3, 81, "x"); },
     {},
     {"Erro #09 - (POSIÇÃO INVÁLIDA) Linha 3, Coluna 81"}},
    {"ColumnBoundAtTheTimeOfTheCall",
     [](TRDprint& rd, TRDprint&) {
       // The column bound is read when Imp is called, not when the report is opened. Column 50
       // fails under a bound of 40, and raising the bound to 136 before the next call lets column
       // 130 through.
       rd.TamanhoQteColunas = 40;
       rd.Imp(1, 50, "dropped");
       rd.TamanhoQteColunas = 136;
       rd.Imp(2, 130, "kept");
     },
     {{1, 2, 130, Normal, "kept"}},
     {"Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1, Coluna 50"}},
    {"TextToAnotherInstanceLandsInTheOpenReportWithThatInstancesBound",
     [](TRDprint&, TRDprint& other) {
       // `other` was never opened, yet its text goes into the report opened on `rd`, checked
       // against other's own bound of 20. Its error reaches the same list because the test body
       // Listens to `other` too.
       other.TamanhoQteColunas = 20;
       other.Imp(1, 30, "dropped");
       other.Imp(1, 10, "kept");
     },
     {{1, 1, 10, Normal, "kept"}},
     {"Erro #09 - (POSIÇÃO INVÁLIDA) Linha 1, Coluna 30"}},
    {"LinesPastThePageAreLegal", [](TRDprint& rd, TRDprint&) { rd.Imp(70, 1, "x"); }, {{1, 70, 1, Normal, "x"}}, {}},
    {"PlacementsKeepTheirOrderAndMayOverlap",
     [](TRDprint& rd, TRDprint&) {
       // Placements stay in call order rather than being sorted by line, and writing the same cell
       // twice keeps both entries.
       rd.Imp(5, 10, "second");
       rd.Imp(2, 1, "first");
       rd.Imp(5, 10, "over");
     },
     {{1, 5, 10, Normal, "second"}, {1, 2, 1, Normal, "first"}, {1, 5, 10, Normal, "over"}},
     {}},
    {"ImpUsesTheDefaultPitchHeldAtTheCall",
     [](TRDprint& rd, TRDprint&) {
       rd.Imp(1, 1, "a");
       // Imp takes the pitch from FonteTamanhoPadrao at each call, so only text placed after the
       // change carries Comp17.
       rd.FonteTamanhoPadrao = S17cpp;
       rd.Imp(2, 1, "b");
     },
     {{1, 1, 1, Normal, "a"}, {1, 2, 1, Comp17, "b"}},
     {}},
    {"ImpFPitchBitOverridesTheDefault",
     [](TRDprint& rd, TRDprint&) {
       // With the default at S20cpp: a style without a pitch bit gets Comp20 added
       // (Negrito|Sublinhado becomes Negrito|Sublinhado|Comp20), Italico|Comp15 keeps Comp15,
       // Comp17|Comp12 ends as Comp12 alone, and Expandido is stored with no Comp20.
       rd.FonteTamanhoPadrao = S20cpp;
       rd.ImpF(1, 1, "a", Expandido);
       rd.ImpF(2, 1, "b", Negrito | Sublinhado);
       rd.ImpF(3, 1, "c", Italico | Comp15);
       rd.ImpF(4, 1, "d", Comp17 | Comp12);
     },
     {{1, 1, 1, Expandido, "a"},
      {1, 2, 1, Negrito | Sublinhado | Comp20, "b"},
      {1, 3, 1, Italico | Comp15, "c"},
      {1, 4, 1, Comp12, "d"}},
     {}},
    {"NovaPaginaSendsLaterTextToTheNextPage",
     [](TRDprint& rd, TRDprint&) {
       // Each NovaPagina starts a page even when the current page is empty, so two calls put
       // "three" on page 3 and leave page 2 with no text.
       rd.Imp(1, 1, "one");
       rd.NovaPagina();
       rd.NovaPagina();
       rd.Imp(1, 1, "three");
     },
     {{1, 1, 1, Normal, "one"}, {3, 1, 1, Normal, "three"}},
     {}},
};

// gtest prints the case name in failure output and test listings, instead of the struct's raw
// bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class PlacingRule : public ReportFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(PlacingRule, PlacesWhatTheRuleAllows) {
  // A second instance whose errors are also collected into `errors`, for the case that places text
  // through it.
  TRDprint other;
  Listen(other);
  rd.Abrir();
  GetParam().calls(rd, other);
  rd.Fechar();
  std::vector<Cell> cells;
  // Closed() expects exactly one recorded document. Pages are flattened page by page, each in
  // placement order, so the comparison also checks ordering and page assignment.
  const Document& document = Closed();
  for (std::size_t p = 0; p < document.pages.size(); ++p)
    for (const Placement& placement : document.pages[p])
      cells.push_back({int(p) + 1, placement.line, placement.column, placement.styles, placement.text});
  // ASSERT stops here on a count mismatch, before the loop could index past the end of the
  // expected list.
  ASSERT_EQ(cells.size(), GetParam().cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& want = GetParam().cells[i];
    EXPECT_EQ(cells[i].page, want.page) << i;
    EXPECT_EQ(cells[i].line, want.line) << i;
    EXPECT_EQ(cells[i].column, want.column) << i;
    EXPECT_EQ(cells[i].styles, want.styles) << i;
    EXPECT_EQ(cells[i].text, want.text) << i;
  }
  // Errors are compared as the whole ordered list, so an extra or a missing message fails. No
  // dialog may appear, because OnErro is set.
  EXPECT_EQ(errors, GetParam().errors);
  EXPECT_TRUE(responder.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(RDprint, PlacingRule, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFixture, PositionErrorsAreNotShownWithoutAnErrorEvent) {
  // Without an OnErro handler, position errors are silent: no dialog and nothing placed. The state
  // errors below behave differently and fall back to an error box.
  rd.OnErro = nullptr;
  rd.Abrir();
  rd.Imp(0, 1, "x");
  rd.Imp(1, 200, "x");
  rd.Fechar();
  EXPECT_TRUE(responder.Shown().empty());
  EXPECT_TRUE(Closed().pages.front().empty());
}

// Calls that need a report, made while none is open, or an open while one is.
struct StateCase {
  const char* name;
  std::function<void(TRDprint&)> call;
  QString error;
};

// Each call that needs an open report gets its own numbered message when none is open. AbrirTwice
// expects only Erro #01, so its Imp and Fechar around the second Abrir raise nothing.
const StateCase kStateCases[] = {
    {"Imp", [](TRDprint& rd) { rd.Imp(1, 1, "x"); }, "Erro #06 - (IMP/IMPF) Relatório não foi aberto..."},
    {"ImpF", [](TRDprint& rd) { rd.ImpF(1, 1, "x", 1); }, "Erro #06 - (IMP/IMPF) Relatório não foi aberto..."},
    {"NovaPagina", [](TRDprint& rd) { rd.NovaPagina(); }, "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto..."},
    {"Fechar", [](TRDprint& rd) { rd.Fechar(); }, "Erro #02 - (FECHAR) Relatório não foi aberto..."},
    {"AbrirTwice",
     [](TRDprint& rd) {
       rd.Abrir();
       rd.Imp(1, 1, "kept");
       rd.Abrir();
       rd.Fechar();
     },
     "Erro #01 - (ABRIR) Relatório já foi aberto..."},
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class ReportState : public ReportFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ReportState, ErrorGoesToTheEvent) {
  GetParam().call(rd);
  EXPECT_EQ(errors, QStringList{GetParam().error});
  EXPECT_TRUE(responder.Shown().empty());
}

TEST_P(ReportState, ErrorIsShownInAnErrorBoxWithoutAnEvent) {
  rd.OnErro = nullptr;
  GetParam().call(rd);
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::Message);
  EXPECT_EQ(responder.Shown()[0].icon, ui::mtError);
  EXPECT_EQ(responder.Shown()[0].text, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(RDprint, ReportState, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The refused second Abrir neither clears the pages nor starts a new one, so text placed after it
// still lands on the page two opened by NovaPagina.
TEST_F(ReportFixture, SecondAbrirLeavesTheOpenReportUnchanged) {
  rd.Abrir();
  rd.Imp(1, 1, "kept");
  rd.NovaPagina();
  rd.Abrir();
  rd.Imp(1, 1, "page two");
  rd.Fechar();
  ASSERT_EQ(Closed().pages.size(), 2u);
  EXPECT_EQ(Closed().pages[0].front().text, "kept");
  EXPECT_EQ(Closed().pages[1].front().text, "page two");
}

// The open state is shared across instances: a fresh instance sees the report rd opened, can close
// it, and that close also ends it for rd, giving one document.
TEST_F(ReportFixture, OneReportForTheWholeProcess) {
  TRDprint other;
  rd.Abrir();
  EXPECT_TRUE(other.RelatorioAberto());
  other.Fechar();
  EXPECT_FALSE(rd.RelatorioAberto());
  EXPECT_EQ(recorded.documents.size(), 1u);
}

// Descartar ends the report with no recorded document. A second call with nothing open raises no
// error; the fixture destructor calls it after every test whether or not a report is open.
TEST_F(ReportFixture, DescartarEndsTheReportWithoutOutput) {
  rd.Abrir();
  rd.Imp(1, 1, "x");
  rd.Descartar();
  EXPECT_FALSE(rd.RelatorioAberto());
  rd.Descartar();
  EXPECT_TRUE(recorded.documents.empty());
  EXPECT_TRUE(errors.isEmpty());
}

}  // namespace
// A text takes the name of the innermost cell in force when it is placed; the outer name comes back when
// an inner one ends, and none is left once the outermost ends.
TEST_F(ReportFixture, TextsAreNamedAfterTheCellInForce) {
  rd.Abrir();
  rd.Imp(1, 1, "before");
  {
    const TRDprint::TNomeDaCelula bloco(rd, "itens.lista");
    rd.Imp(2, 1, "block");
    {
      const TRDprint::TNomeDaCelula celula(rd, "itens.descricao");
      rd.Imp(3, 1, "inner");
    }
    // `other` is never opened and places text inside rd's named block, yet its text carries no
    // cell name, while rd's next text still carries itens.lista.
    TRDprint other;
    other.Imp(4, 1, "other instance");
    rd.Imp(5, 1, "block again");
  }
  rd.Imp(6, 1, "after");
  rd.Fechar();
  ASSERT_EQ(recorded.documents.size(), 1u);
  QStringList names;
  for (const Placement& p : Closed().pages[0]) names << p.text + "=" + p.cell;
  EXPECT_EQ(names, QStringList({"before=", "block=itens.lista", "inner=itens.descricao",
                                "other instance=", "block again=itens.lista", "after="}));
}

}  // namespace rdprint
