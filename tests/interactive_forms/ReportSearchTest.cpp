/*
 * Tests the multi-select report search dialog. Each test fills parametrosPesquisa on a
 * TF_PesquisaGlobal5Report, queues a scripted user with SearchFixture::OnForm and calls Open. The
 * queued lambda acts on the form while it is shown, so checks inside it see the live grid and
 * controls. Checks after Open see the returned list of codes and the parameters the dialog left
 * behind. The fixture's table holds four people, codes 1 to 4, and code 3 (O'Brien) is the only
 * one with ATIVO 0.
 */
#include "interactive_forms/PesquisaGlobal5Report.h"
#include "platform/db/Query.h"
#include "tests/interactive_forms/SearchFixture.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace talvo::forms;

namespace {

// The leading "0 SEL" column holds each row's tick. ORDER BY CODIGO makes row indices 0 to 3 map
// to codes 1 to 4.
const QString kMulti = "SELECT 0 SEL, CODIGO, NOME FROM TALVO.PESSOA_TESTE ORDER BY CODIGO";

}  // namespace

TEST(PesquisaGlobal5Report, MultiSelectReturnsTheTickedRowsInRowOrder) {
  SearchFixture f;
  TF_PesquisaGlobal5Report dialog(nullptr);
  dialog.parametrosPesquisa.Sql = kMulti;
  dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
  f.OnForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& d) {
    EXPECT_EQ(d.DBGrid1->Modelo()->rowCount(), 4);  // the search on show found every row
    EXPECT_EQ(d.ComboBox1->count(), 2);             // "SEL" is not offered
    // Selecting all and then inverting leaves every row unticked, so only the two ticks set below
    // count.
    d.b_SelecionarTodos->click();
    d.b_InverterSelecao->click();
    QueryModel* m = d.DBGrid1->Modelo();
    // Column 0 is SEL. Ticking row 3 before row 1 (codes 4 and 2) shows that the result follows
    // row order, not tick order.
    m->DefineValor(3, 0, rtl::Variant(qint32(1)));
    m->DefineValor(1, 0, rtl::Variant(qint32(1)));
    d.B_OK->click();
  });
  const auto chosen = dialog.Open();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, QStringList({"2", "4"}));
  EXPECT_TRUE(dialog.parametrosPesquisa.Sql.isEmpty());  // parameters reset after a confirmed choice
}

// Confirming with no ticks gives a present but empty list, not nil.
TEST(PesquisaGlobal5Report, NothingTickedGivesAnEmptyListAndOneRowGivesThatRow) {
  SearchFixture f;
  TF_PesquisaGlobal5Report dialog(nullptr);
  dialog.parametrosPesquisa.Sql = kMulti;
  dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
  f.OnForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& d) { d.B_OK->click(); });
  auto chosen = dialog.Open();
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(chosen->isEmpty());

  dialog.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME FROM TALVO.PESSOA_TESTE WHERE CODIGO = 3";
  dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
  // No scripted action is queued for this Open, so the one-row result is confirmed by the dialog
  // itself.
  chosen = dialog.Open();  // the search on show finds one row and confirms it
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, QStringList({"3"}));
}

// Cancelling returns a value that tests false and still clears the parameters. DefaultField, set
// to 1 beforehand, goes back to 2.
TEST(PesquisaGlobal5Report, CancelGivesNilAndResetsTheParameters) {
  SearchFixture f;
  TF_PesquisaGlobal5Report dialog(nullptr);
  dialog.parametrosPesquisa.Sql = kMulti;
  dialog.parametrosPesquisa.DefaultField = qint32(1);
  f.OnForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& d) { d.B_Cancela->click(); });
  EXPECT_FALSE(dialog.Open());
  EXPECT_TRUE(dialog.parametrosPesquisa.Sql.isEmpty());
  EXPECT_EQ(dialog.parametrosPesquisa.DefaultField.AsInt(), 2);
}

// With a real ATIVO column the grid opens on the three ATIVO 1 rows (codes 1, 2 and 4), and ATIVO
// is not offered as a search column.
TEST(PesquisaGlobal5Report, AnActiveColumnShowsTheFilterAndOpensOnActiveRows) {
  SearchFixture f;
  TF_PesquisaGlobal5Report dialog(nullptr);
  dialog.parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM TALVO.PESSOA_TESTE";
  f.OnForm<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& d) {
    EXPECT_TRUE(d.pnlAtivo->isVisibleTo(&d));
    EXPECT_EQ(d.DBGrid1->Modelo()->rowCount(), 3);
    EXPECT_EQ(d.ComboBox1->findText("ATIVO"), -1);
    d.chkInativos->setChecked(true);  // both: no filter
    EXPECT_EQ(d.DBGrid1->Modelo()->rowCount(), 4);
    // With only Inativos ticked, just code 3 remains, and the dialog accepts that single row on
    // its own.
    d.chkAtivos->setChecked(false);  // inactive only: one row, confirmed
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  const auto chosen = dialog.Open();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, QStringList({"3"}));
}

// The filter panel needs a column named exactly ATIVO, and with that column at least one of the
// two boxes must be ticked.
TEST(PesquisaGlobal5Report, TheActiveFilterNeedsARealColumnAndOneTickedBox) {
  SearchFixture f;
  TF_PesquisaGlobal5Report dialog(nullptr);
  // "ATIVO" only inside a name: no such column, so no filter.
  dialog.parametrosPesquisa.Sql = "SELECT CODIGO, NOME AS NOME_INATIVO FROM TALVO.PESSOA_TESTE";
  f.OnForm<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& d) {
    EXPECT_FALSE(d.pnlAtivo->isVisibleTo(&d));
    d.B_Cancela->click();
  });
  EXPECT_FALSE(dialog.Open());

  dialog.parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM TALVO.PESSOA_TESTE";
  f.OnForm<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& d) {
    d.chkAtivos->setChecked(false);
    d.B_Cancela->click();
  });
  // Clearing first makes the check below see only what this Open showed.
  f.responder.ClearShown();
  EXPECT_FALSE(dialog.Open());
  bool told = false;
  // Any of the shown messages may be the one sought, so the loop scans them all.
  for (const auto& shown : f.responder.Shown())
    told = told || shown.text == "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";
  EXPECT_TRUE(told);
}
