/*
 * Opens PagePreview windows with a renderer, Page, that returns a white 800 by 1000 image for any
 * page index. PageLabel finds the label held by the scroll area, and Button finds a push button by
 * its caption.
 */
#include "platform/ui/Application.h"
#include "platform/ui/PagePreview.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace ui {
namespace {

QImage Page(std::size_t) {
  QImage image(800, 1000, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QLabel* PageLabel(QWidget& window) { return qobject_cast<QLabel*>(window.findChild<QScrollArea*>()->widget()); }

QPushButton* Button(QWidget& window, const QString& text) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Unfitted, the pixmap keeps the image's 800-pixel width. Fitted, it follows the viewport width,
// and it is scaled again on resize and when turning to the next page. Widening from 500 to 700
// must grow the viewport.
TEST(PagePreview, FitsPagesToTheWindowWidthWhenAsked) {
  EnsureQApplication();
  PagePreview window(2, Page, PrintButton::Usable);
  window.show();
  window.resize(500, 600);
  EXPECT_EQ(PageLabel(window)->pixmap().width(), 800);
  window.SetFitToWindow(true);
  const int viewport = window.findChild<QScrollArea*>()->viewport()->width();
  EXPECT_EQ(PageLabel(window)->pixmap().width(), viewport);
  window.resize(700, 600);
  EXPECT_EQ(PageLabel(window)->pixmap().width(), window.findChild<QScrollArea*>()->viewport()->width());
  EXPECT_GT(window.findChild<QScrollArea*>()->viewport()->width(), viewport);
  window.NextPage();
  EXPECT_EQ(PageLabel(window)->pixmap().width(), window.findChild<QScrollArea*>()->viewport()->width());
}

// Both windows have the PDF button, but it becomes visible only after OfferPdf has supplied a save
// callback.
TEST(PagePreview, SavesPdfOnlyWhenOffered) {
  EnsureQApplication();
  PagePreview plain(1, Page, PrintButton::Usable);
  plain.show();
  EXPECT_FALSE(Button(plain, "Salvar PDF...")->isVisible());
  PagePreview offering(1, Page, PrintButton::Usable);
  offering.OfferPdf([](const QString&) {});
  offering.show();
  EXPECT_TRUE(Button(offering, "Salvar PDF...")->isVisible());
}

}  // namespace
}  // namespace ui
