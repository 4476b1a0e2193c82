/*
 * Drives the keyboard handling that TF_Single_Form5 gives its descendants, through a small form
 * with two edits and a grid in its Corpo. Each test shows the form exposed and active before
 * sending keys, because focus, which the tests check, moves only within an active window. Enter
 * moves on to the next widget or grid column, Escape clicks B_Sair and hides the form, and F3 in
 * an edit linked by LigaPesquisa clicks its lookup button. The globals FormularioCriado and
 * FormularioAtivo record that a form was built and which one is active.
 */
#include "core/SharedDb.h"
#include "interactive_forms/QueryGrid.h"
#include "interactive_forms/SingleForm5.h"
#include "platform/rtl/Exceptions.h"
#include "tests/interactive_forms/SearchFixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace talvo::forms;

namespace {

// A descendant with an edit, a second edit and a grid.
struct Form : TF_Single_Form5 {
  // The widgets are created in the order first, second, grid, which is also Qt's default focus
  // order, so Enter in first lands on second.
  explicit Form(const QString& name = "F_Teste") : TF_Single_Form5(nullptr, name) {
    auto* layout = new QVBoxLayout(Corpo);
    first = new QLineEdit(Corpo);
    second = new QLineEdit(Corpo);
    grid = new QueryGrid(Corpo);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(grid);
  }
  QLineEdit* first;
  QLineEdit* second;
  QueryGrid* grid;
};

void ShowActive(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

}  // namespace

TEST(SingleForm5, EnterInAnEditMovesOnWithoutReachingTheEdit) {
  Form form;
  ShowActive(form);
  form.first->setFocus();
  QTest::keyClick(form.first, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), form.second);
  EXPECT_TRUE(form.first->text().isEmpty());
}

TEST(SingleForm5, EnterInTheLastGridColumnSelectsTheFirst) {
  SearchFixture f;
  Form form;
  form.grid->Mostra(f.data.Open("SELECT CODIGO, NOME, ATIVO FROM TALVO.PESSOA_TESTE"));
  ShowActive(form);
  form.grid->setFocus();
  // Row 1, column 2 is the last of the three selected columns. Enter wraps to column 0 of the same
  // row, and a second Enter moves on to column 1.
  form.grid->setCurrentIndex(form.grid->model()->index(1, 2));
  QTest::keyClick(form.grid, Qt::Key_Return);
  EXPECT_EQ(form.grid->currentIndex().column(), 0);
  EXPECT_EQ(form.grid->currentIndex().row(), 1);
  QTest::keyClick(form.grid, Qt::Key_Return);
  EXPECT_EQ(form.grid->currentIndex().column(), 1);
}

TEST(SingleForm5, EscapeClosesThroughTheExitButton) {
  Form form;
  bool exited = false;
  QObject::connect(form.B_Sair, &QPushButton::clicked, [&] { exited = true; });
  ShowActive(form);
  form.second->setFocus();
  QTest::keyClick(form.second, Qt::Key_Escape);
  EXPECT_TRUE(exited);
  EXPECT_FALSE(form.isVisible());
}

TEST(SingleForm5, TheActiveFormNameIsKeptAndClearedOnDestruction) {
  // Reset first, so the check after construction shows that the constructor sets it.
  talvo::FormularioCriado = false;
  auto* first = new Form("F_Primeiro");
  EXPECT_TRUE(talvo::FormularioCriado);
  ShowActive(*first);
  EXPECT_EQ(talvo::FormularioAtivo, "F_Primeiro");
  Form second("F_Segundo");
  ShowActive(second);
  EXPECT_EQ(talvo::FormularioAtivo, "F_Segundo");
  // Deleting the first form clears the name even though F_Segundo is the active one.
  delete first;
  EXPECT_TRUE(talvo::FormularioAtivo.isEmpty());
}

TEST(SingleForm5, F3InACodeEditDoesWhatItsLookupButtonDoes) {
  ui::ScriptedResponder responder;
  Form form;
  auto* lookup = new QPushButton("...", form.Corpo);
  int clicks = 0;
  // A lookup that the user cancels ends its handler with the silent abort: nothing is shown.
  QObject::connect(lookup, &QPushButton::clicked, [&] {
    TF_Single_Form5::Evento([&] {
      ++clicks;
      rtl::Abort();
    });
  });
  form.LigaPesquisa(form.first, lookup);
  ShowActive(form);
  form.first->setFocus();
  QTest::keyClick(form.first, Qt::Key_F3);
  EXPECT_EQ(clicks, 1);
  form.second->setFocus();
  QTest::keyClick(form.second, Qt::Key_F3);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(responder.Shown().empty());
  EXPECT_TRUE(form.isVisible());
}
