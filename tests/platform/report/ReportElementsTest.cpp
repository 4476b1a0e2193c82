/*
 * Draws single elements on a margin-free report with one 400-unit band and checks pixels of the
 * rendered page. Draw prepares the report and renders its first page at the given resolution; Ink
 * counts any pixel darker than gray 160 as ink; InkHeight measures from the first to the last
 * inked row. At kUnitsPerInch the probed pixels follow element coordinates directly, and the 2x
 * cases double them.
 */
#include "platform/report/Band.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace report {
namespace {

// A margin-free sheet with one band at its top, drawn as an image.
class Sheet : public ::testing::Test {
 protected:
  Sheet() : band(new TBand(&form, "band", 400)) {}
  QImage Draw(double dpi = kUnitsPerInch) { return form.PageImage(form.Prepare().pages.front(), dpi); }
  static bool Ink(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(image.pixel(x, y)) < 160) return true;
    return false;
  }
  // Rows holding ink inside `area`.
  static int InkHeight(const QImage& image, QRect area) {
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (Ink(image, QRect(area.left(), y, area.width(), 1))) {
        if (top < 0) top = y;
        bottom = y;
      }
    // Returns 0 when no row is inked. Otherwise blank rows between the first and last inked rows
    // count toward the height.
    return top < 0 ? 0 : bottom - top + 1;
  }
  TReport form;
  TBand* band;
};

TEST_F(Sheet, BarsAndRulesScaleWithTheDevice) {
  new TBar(band, "bar", QRectF(10, 10, 20, 5));
  new TRule(band, "across", QRectF(0, 50, 100, 1));
  new TRule(band, "down", QRectF(120, 0, 1, 100));
  const QImage screen = Draw();
  EXPECT_TRUE(Ink(screen, QRect(15, 12, 1, 1)));
  EXPECT_FALSE(Ink(screen, QRect(32, 10, 10, 5)));
  EXPECT_TRUE(Ink(screen, QRect(60, 49, 1, 3)));
  EXPECT_TRUE(Ink(screen, QRect(119, 70, 3, 1)));
  EXPECT_FALSE(Ink(screen, QRect(0, 60, 110, 40)));
  // At twice the resolution the 10,10,20,5 bar covers x 20 to 60 and y 20 to 30, so (55,24) is
  // inside it and the area from x 64 is clear.
  const QImage twice = Draw(2 * kUnitsPerInch);
  EXPECT_EQ(twice.size(), screen.size() * 2);
  EXPECT_TRUE(Ink(twice, QRect(55, 24, 1, 1)));
  EXPECT_FALSE(Ink(twice, QRect(64, 20, 10, 10)));
}

TEST_F(Sheet, DottedRuleLeavesGaps) {
  // The true argument makes the rule dotted. Between 50 and 250 of its 300 columns inked means it
  // is neither solid nor missing.
  new TRule(band, "cut", QRectF(0, 20, 300, 1), true);
  const QImage image = Draw();
  int inked = 0;
  for (int x = 0; x < 300; ++x) inked += Ink(image, QRect(x, 19, 1, 3));
  EXPECT_GT(inked, 50);
  EXPECT_LT(inked, 250);
}

TEST_F(Sheet, ImagesStretchToTheirBoxOrKeepTheirSize) {
  QImage red(2, 2, QImage::Format_RGB32);
  red.fill(Qt::red);
  (new TImage(band, "logo", QRectF(300, 0, 40, 40)))->Picture = red;
  (new TImage(band, "small", QRectF(300, 100, 40, 40), false))->Picture = red;
  const QImage image = Draw();
  EXPECT_EQ(image.pixelColor(320, 20), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(300, 100), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(320, 120), QColor(Qt::white));
}

TEST_F(Sheet, LabelsAreCutAtTheirBoxAndAligned) {
  // Twenty W at 10 points overrun a 30-unit box, so ink must stop at its edge. The right-aligned
  // label must leave its left 200 units blank.
  new TLabel(band, "long", QRectF(0, 200, 30, 15), "WWWWWWWWWWWWWWWWWWWW", {"Arial", 10});
  new TLabel(band, "right", QRectF(0, 250, 300, 15), "R$ 1.234,56", {"Arial", 10, true}, TAlignment::Right);
  const QImage image = Draw();
  EXPECT_TRUE(Ink(image, QRect(0, 200, 30, 15)));
  EXPECT_FALSE(Ink(image, QRect(31, 195, 200, 25)));
  EXPECT_TRUE(Ink(image, QRect(250, 250, 50, 15)));
  EXPECT_FALSE(Ink(image, QRect(0, 250, 200, 15)));
}

TEST_F(Sheet, TextScalesWithTheDevice) {
  new TLabel(band, "big", QRectF(10, 10, 200, 40), "HHHH", {"Arial", 20});
  const int screen = InkHeight(Draw(), QRect(0, 0, 300, 60));
  const int twice = InkHeight(Draw(2 * kUnitsPerInch), QRect(0, 0, 600, 120));
  EXPECT_GT(screen, 10);
  // Doubling the resolution should double the inked height, within 2 rows.
  EXPECT_NEAR(twice, 2 * screen, 2);
}

TEST_F(Sheet, MemoWrapsAtItsWidth) {
  auto* memo = new TMemo(band, "memo", QRectF(0, 0, 80, 100), {"Arial", 8});
  // One line wider than 80 units must wrap to a second line, inked around y 25, and never spill
  // right of the box.
  memo->Lines << "um dois três quatro cinco seis sete";
  const QImage image = Draw();
  EXPECT_TRUE(Ink(image, QRect(0, 0, 80, 10)));
  EXPECT_TRUE(Ink(image, QRect(0, 25, 80, 10)));
  EXPECT_FALSE(Ink(image, QRect(81, 0, 200, 100)));
}

TEST_F(Sheet, FramesDrawTheirSidesAndDisabledElementsNothing) {
  auto* code = new TLabel(band, "code", QRectF(136, 6, 84, 30), QString());
  // Only the left and right sides are framed, so there is ink at x 136 and x 220 but none along
  // the top. The disabled bar draws nothing.
  code->Frame.left = code->Frame.right = true;
  (new TBar(band, "hidden", QRectF(0, 300, 50, 50)))->Enabled = false;
  const QImage image = Draw();
  EXPECT_TRUE(Ink(image, QRect(135, 20, 3, 1)));
  EXPECT_TRUE(Ink(image, QRect(219, 20, 3, 1)));
  EXPECT_FALSE(Ink(image, QRect(140, 5, 75, 2)));
  EXPECT_FALSE(Ink(image, QRect(0, 300, 50, 50)));
}

}  // namespace
}  // namespace report
