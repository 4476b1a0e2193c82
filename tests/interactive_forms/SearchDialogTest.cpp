/*
 * Tests the three search dialogs, TF_PesquisaGlobal5, TF_PesquisaGlobal2 and TF_PesquisaGlobal,
 * against the fixture's people table. Each test queues a scripted user with OnForm and then calls
 * Open. The lambda records the query text, bound value or row count while the form is up, and the
 * test checks these after Open returns. PesquisaGlobal5 wraps the caller's SQL between WHERE and
 * ORDER BY marker lines and binds the typed value as VALOR_PESQUISA. PesquisaGlobal instead fills
 * a WordSearch parameter in the caller's own statement and appends an order clause to it.
 */
#include "interactive_forms/PesquisaGlobal.h"
#include "interactive_forms/PesquisaGlobal2.h"
#include "interactive_forms/PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "tests/interactive_forms/SearchFixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace talvo::forms;

namespace {

// CODIGO carries the title "Código", so sorting on the first column orders by that title, as the
// test at 178 shows.
const QString kSql = "SELECT CODIGO \"Código\", NOME FROM TALVO.PESSOA_TESTE";

// Copies the query's SQL lines, so the text can be compared as a list after the form has closed.
QStringList SqlLines(db::TQuery& q) {
  QStringList lines;
  for (int i = 0; i < q.SQL().Count(); ++i) lines << q.SQL().Strings(i);
  return lines;
}

}  // namespace

TEST(PesquisaGlobal5, WordSearchWritesTheConditionAndBindsTheValue) {
  SearchFixture f;
  TF_PesquisaGlobal5 dialog(nullptr);
  QStringList seen;
  QString bound;
  int rows = -1;
  f.OnForm<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& d) {
    EXPECT_EQ(d.ComboBox1->currentText(), "NOME");
    EXPECT_EQ(d.ComboBox2->currentText(), "Iniciado");
    d.Word_Search->setText("ab");
    d.B_Localiza->click();
    seen = SqlLines(*d.Query);
    bound = d.Query->ParamByName("VALOR_PESQUISA").AsString();
    rows = d.DBGrid1->Modelo()->rowCount();
    d.B_Cancela->click();
  });
  // With "Iniciado", "ab" is bound as "AB%", which matches Abel and Abner. With "NOME" as the last
  // argument the statement ends in ORDER BY "NOME".
  const rtl::Variant result = dialog.Open(kSql, 1, 2, 1, pgWordSearch, "NOME");
  EXPECT_EQ(seen, QStringList({"SELECT * FROM (", kSql, ")", "/* Clausula WHERE */",
                               "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA", "/* Clausula ORDER BY */",
                               "ORDER BY \"NOME\""}));
  EXPECT_EQ(bound, "AB%");
  EXPECT_EQ(rows, 2);  // two rows: the dialog stays open on the first
  EXPECT_TRUE(result.IsNull());
  // Closing the dialog leaves its query inactive.
  EXPECT_FALSE(dialog.Query->Active());
}

// "=" with O'Brien matches exactly one row, so the dialog accepts it at once. With 1 as the second
// argument Open returns CODIGO, here 3; with 2, as at 219 and 251, it returns NOME.
TEST(PesquisaGlobal5, OneRowFoundClosesWithItsValue) {
  SearchFixture f;
  TF_PesquisaGlobal5 dialog(nullptr);
  f.OnForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) {
    d.ComboBox2->setCurrentText("=");
    d.Word_Search->setText("O'Brien");  // a quote is data, never SQL
    d.B_Localiza->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  EXPECT_EQ(dialog.Open(kSql, 1, 2, 1, pgWordSearch, "").AsInt(), 3);
}

// The first search ("a" in Abel, Abner, Zaqueu) is followed by a click on column 0, then a second
// search ("e" in all four names).
TEST(PesquisaGlobal5, ASearchAfterASortKeepsTheSort) {
  SearchFixture f;
  TF_PesquisaGlobal5 dialog(nullptr);
  f.OnForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) {
    d.ComboBox2->setCurrentText("Contendo");
    d.Word_Search->setText("a");
    d.B_Localiza->click();
    emit d.DBGrid1->horizontalHeader()->sectionClicked(0);
    d.Word_Search->setText("e");
    d.B_Localiza->click();
    const QStringList lines = SqlLines(*d.Query);
    // A single WHERE marker shows that the second search replaced the condition instead of adding
    // a second one, and the last line shows that the sort survived it.
    EXPECT_EQ(lines.count("/* Clausula WHERE */"), 1);
    EXPECT_EQ(lines.at(4), "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA");
    EXPECT_EQ(lines.last(), "ORDER BY \"Código\"");
    EXPECT_EQ(d.DBGrid1->Modelo()->Valor(0, 1).AsString(), "Abel");
  });
  dialog.Open(kSql, 1, 2, 1, pgWordSearch, "");
}

// A column titled ROWID is hidden and left out of the search list, so NOME is the only field
// offered.
TEST(PesquisaGlobal5, CancelGivesNullAndARowidColumnIsNeitherShownNorOffered) {
  SearchFixture f;
  TF_PesquisaGlobal5 dialog(nullptr);
  f.OnForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) {
    EXPECT_TRUE(d.DBGrid1->isColumnHidden(0));
    EXPECT_EQ(d.ComboBox1->findText("ROWID"), -1);
    EXPECT_EQ(d.ComboBox1->count(), 1);
    d.B_Cancela->click();
  });
  EXPECT_TRUE(dialog.Open("SELECT CODIGO ROWID, NOME FROM TALVO.PESSOA_TESTE", 2, 2, 1, pgWordSearch, "").IsNull());
}

// In pgSingle there is no search: the panel is hidden and F3 is disabled. OK1 returns the current
// row's NOME.
TEST(PesquisaGlobal5, SingleStyleHasNoSearchAndConfirmsTheCurrentRow) {
  SearchFixture f;
  TF_PesquisaGlobal5 dialog(nullptr);
  f.OnForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) {
    EXPECT_FALSE(d.Panel1->isVisibleTo(&d));
    EXPECT_FALSE(d.Pesquisar1->isEnabled());
    d.Pesquisar1->trigger();  // F3 does nothing
    d.DBGrid1->VaiPara(3);
    d.OK1->trigger();
  });
  EXPECT_EQ(dialog.Open(kSql, 2, 1, 1, pgSingle, "").AsString(), "Zaqueu");
}

// Adding a column that does not exist makes the search statement fail. The error reaches
// Application().OnException instead of escaping the click, and the dialog stays usable for Cancel.
TEST(PesquisaGlobal5, ADatabaseErrorInASearchReachesTheErrorHandler) {
  SearchFixture f;
  TF_PesquisaGlobal5 dialog(nullptr);
  QString handled;
  ui::Application().OnException = [&](const std::exception& e) { handled = QString::fromUtf8(e.what()); };
  f.OnForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) {
    d.ComboBox1->addItem("NAO_EXISTE");
    d.ComboBox1->setCurrentText("NAO_EXISTE");
    d.Word_Search->setText("a");
    d.B_Localiza->click();
    d.B_Cancela->click();
  });
  EXPECT_TRUE(dialog.Open(kSql, 1, 2, 1, pgWordSearch, "").IsNull());
  // Clears the handler so it does not outlive the local string it captures.
  ui::Application().OnException = nullptr;
  EXPECT_FALSE(handled.isEmpty());
}

// Unlike PesquisaGlobal5 at 166, a search finding one row here does not close the dialog. Only
// Abel ends in "el".
TEST(PesquisaGlobal2, SearchLeavesTheDialogOpenAndFinalizadoMatchesTheEnd) {
  SearchFixture f;
  TF_PesquisaGlobal2 dialog(nullptr);
  f.OnForm<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& d) {
    EXPECT_EQ(d.ComboBox2->itemText(0), "Contendo");
    d.ComboBox2->setCurrentText("Finalizado");
    d.Word_Search->setText("el");
    d.B_Pesquisa->click();
    EXPECT_NE(d.result(), QDialog::Accepted);  // one row, still open
    EXPECT_EQ(d.DBGrid1->Modelo()->rowCount(), 1);
    d.B_OK->click();
  });
  EXPECT_EQ(dialog.Open(kSql, 2, 2, 1, pgWordSearch).AsString(), "Abel");
}

// The caller's statement holds :WordSearch. On show it is bound to "%%" and all four rows appear.
// RadioButton2 trims and upper-cases " zaq " and adds a trailing wildcard. ResultField 2 makes
// Open return NOME, and GetResults(n) reads column n of the confirmed row.
TEST(PesquisaGlobal, ReturnsEveryColumnOfTheChosenRow) {
  SearchFixture f;
  TF_PesquisaGlobal dialog(nullptr);
  dialog.Query->SQL().SetText("SELECT CODIGO, NOME FROM TALVO.PESSOA_TESTE WHERE UPPER(NOME) LIKE :WordSearch");
  dialog.WordSearch = true;
  dialog.ResultField = 2;
  f.OnForm<TF_PesquisaGlobal>([](TF_PesquisaGlobal& d) {
    EXPECT_EQ(d.Query->ParamByName("WordSearch").AsString(), "%%");
    EXPECT_EQ(d.DBGrid1->Modelo()->rowCount(), 4);
    d.RadioButton2->setChecked(true);
    d.Word_Search->setText(" zaq ");
    d.B_Pesquisa->click();
    EXPECT_EQ(d.Query->ParamByName("WordSearch").AsString(), "ZAQ%");
    d.B_OK->click();
  });
  EXPECT_EQ(dialog.Open().AsString(), "Zaqueu");
  EXPECT_EQ(dialog.GetResults(1).AsInt(), 4);
  EXPECT_EQ(dialog.GetResults(2).AsString(), "Zaqueu");

  f.OnForm<TF_PesquisaGlobal>([](TF_PesquisaGlobal& d) { d.B_Cancela->click(); });
  EXPECT_TRUE(dialog.Open().IsNull());
  // Cancelling leaves the results of the last confirmed choice untouched.
  EXPECT_EQ(dialog.GetResults(2).AsString(), "Zaqueu");  // kept from the last confirmed choice
}

// Each call on the same column flips the direction, and after DESC Zaqueu comes first.
TEST(PesquisaGlobal, SortTogglesAndAFailingSortRestoresTheStatement) {
  SearchFixture f;
  TF_PesquisaGlobal dialog(nullptr);
  dialog.Query->SQL().SetText("SELECT CODIGO, NOME FROM TALVO.PESSOA_TESTE");
  f.OnForm<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
    d.OrdenaPorColuna(d.DBGrid1, 1);
    EXPECT_TRUE(d.Query->SQL().Text().contains("order by \"NOME\" ASC /* ORDER ASC */"));
    d.OrdenaPorColuna(d.DBGrid1, 1);
    EXPECT_TRUE(d.Query->SQL().Text().contains("order by \"NOME\" DESC /* ORDER DESC */"));
    EXPECT_EQ(d.DBGrid1->Modelo()->Valor(0, 1).AsString(), "Zaqueu");
  });
  dialog.Open();

  // "order by" inside a literal splits the statement where it must not: the sorted text fails.
  const QString before = "SELECT NOME FROM TALVO.PESSOA_TESTE WHERE NOME <> 'order by'\r\n";
  // The sort fails with EAbort. The statement text goes back to what it was, the query is
  // reopened, and "Erro no filtro!" is shown.
  dialog.Query->SQL().SetText(before);
  f.OnForm<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
    EXPECT_THROW(d.OrdenaPorColuna(d.DBGrid1, 0), rtl::EAbort);
    EXPECT_EQ(d.Query->SQL().Text(), before);
    EXPECT_TRUE(d.Query->Active());
  });
  dialog.Open();
  ASSERT_FALSE(f.responder.Shown().empty());
  EXPECT_EQ(f.responder.Shown().back().text, "Erro no filtro!");
}
