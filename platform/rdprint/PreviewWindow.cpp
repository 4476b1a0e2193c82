/*
 * Draws report pages onto white images and builds the preview window from them. The window gets
 * the page count, a callback that draws any page by index at 96 dpi, and the print button mapped
 * from the host's option. The lambda captures the document by value, so the window does not depend
 * on the caller's copy.
 */
#include "platform/rdprint/PreviewWindow.h"

#include "platform/rdprint/PagePainter.h"

#include <QPainter>

namespace rdprint {

namespace {

constexpr double kScreenDpi = 96.0;

ui::PrintButton ButtonOf(TBotaoImprimir option) {
  switch (option) {
    case Ativo: return ui::PrintButton::Usable;
    case Inativo: return ui::PrintButton::Disabled;
    case Invisivel: return ui::PrintButton::Hidden;
  }
  // A value outside the three enumerators hides the button.
  return ui::PrintButton::Hidden;
}

}  // namespace

QImage PageImage(const Document& document, std::size_t index, double dpi) {
  const QSizeF inches = PageSizeInches(document);
  // The pixel size is rounded up so no part of the page is cut off: 8.5 by 11 inches at 96 dpi
  // gives 816 by 1056.
  QImage image(QSize(qCeil(inches.width() * dpi), qCeil(inches.height() * dpi)), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, document, index, dpi);
  return image;
}

PreviewWindow::PreviewWindow(const Document& document, TBotaoImprimir printButton, QWidget* parent)
    : ui::PagePreview(
          document.PageCount(), [document](std::size_t index) { return PageImage(document, index, kScreenDpi); },
          ButtonOf(printButton), parent) {}

}  // namespace rdprint
