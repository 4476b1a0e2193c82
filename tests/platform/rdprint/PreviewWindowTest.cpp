/*
 * Checks the preview window and the page image it draws. The window shows "Página N de M", moves
 * between pages with its buttons or NextPage, and stops at the last page. The page image is
 * checked for ink only where a text lies. The print button is shown and enabled according to its
 * option.
 */
#include "platform/rdprint/PreviewWindow.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace rdprint {
namespace {

// Each page holds one expanded text at its own line and column, so the three pages look different.
Document ThreePages() {
  Document document;
  document.lines = 20;
  document.columns = 40;
  for (int p = 1; p <= 3; ++p) document.pages.push_back({Placement{p * 4, p * 5, "PÁGINA", Expandido, S10cpp}});
  return document;
}

// Buttons are found by their caption.
QPushButton* Button(QWidget& window, const QString& text) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

QString Position(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text().startsWith("Página")) return label->text();
  return QString();
}

TEST(PreviewWindow, OpensAndPagesThroughTheReport) {
  ui::EnsureQApplication();
  PreviewWindow window(ThreePages(), Ativo);
  window.show();
  // The first page's picture, compared later with the second page to show that paging redraws.
  const QImage first = window.grab().toImage();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(Position(window), "Página 1 de 3");

  Button(window, "Próxima >")->click();
  EXPECT_EQ(window.CurrentPage(), 1u);
  EXPECT_EQ(Position(window), "Página 2 de 3");
  EXPECT_NE(window.grab().toImage(), first);

  // From page index 1, two steps forward end at index 2: the window does not move past the last
  // page.
  window.NextPage();
  window.NextPage();
  EXPECT_EQ(window.CurrentPage(), 2u);
  EXPECT_FALSE(Button(window, "Próxima >")->isEnabled());
  Button(window, "< Anterior")->click();
  EXPECT_EQ(Position(window), "Página 2 de 3");
}

TEST(PreviewWindow, PageImageHoldsInkWhereTheTextIs) {
  ui::EnsureQApplication();
  const Document document = ThreePages();
  // At 60 units an inch, 10 cpi gives 6 units a column and 6 lines an inch give 10 a line, so 40
  // columns and 20 lines give 240 by 200.
  const QImage page = PageImage(document, 0, 60);  // 6 units a column, 10 a line
  EXPECT_EQ(page.size(), QSize(240, 200));
  auto inkIn = [&](QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(page.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(QRect(24, 30, 72, 10)));  // line 4, columns 5 to 16 (six letters at 5 cpi)
  EXPECT_FALSE(inkIn(QRect(0, 0, 240, 28)));
  EXPECT_FALSE(inkIn(QRect(0, 42, 240, 158)));
}

TEST(PreviewWindow, PrintButtonFollowsItsOption) {
  ui::EnsureQApplication();
  struct Case {
    TBotaoImprimir option;
    bool enabled, visible;
  };
  // Inativo keeps the button on screen but disabled; Invisivel hides it.
  for (const Case& c : {Case{Ativo, true, true}, Case{Inativo, false, true}, Case{Invisivel, false, false}}) {
    PreviewWindow window(ThreePages(), c.option);
    window.show();
    QPushButton* print = Button(window, "Imprimir");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->isEnabled(), c.enabled) << c.option;
    EXPECT_EQ(print->isVisible(), c.visible) << c.option;
  }
}

}  // namespace
}  // namespace rdprint
