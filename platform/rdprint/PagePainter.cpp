#include "platform/rdprint/PagePainter.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace rdprint {

QSizeF PageSizeInches(const Document& document) {
  return {std::max(document.columns, 1) / CharsPerInch(document.defaultPitch),
          document.LinesSpanned() / LinesPerInch(document.lpp)};
}

void PaintPage(QPainter& painter, const Document& document, std::size_t index, double dpi) {
  if (index >= document.pages.size()) return;
  const double lineHeight = dpi / LinesPerInch(document.lpp);
  painter.save();
  painter.setPen(Qt::black);
  for (const Placement& cell : Shown(document.pages[index])) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.8)));
    font.setBold(cell.styles & Negrito);
    font.setItalic(cell.styles & Italico);
    font.setUnderline(cell.styles & Sublinhado);
    const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(QLatin1Char('M'));
    const double wanted = dpi / CharsPerInch(cell.Pitch());
    const double x = (cell.column - 1) * dpi / CharsPerInch(cell.columnPitch);
    const double baseline = (cell.line - 1) * lineHeight + lineHeight * 0.78;
    painter.save();
    painter.setFont(font);
    painter.translate(x, baseline);
    painter.scale(advance > 0 ? wanted / advance : 1.0, 1.0);
    painter.drawText(QPointF(0, 0), cell.text);
    painter.restore();
  }
  painter.restore();
}

void PaintPages(QPagedPaintDevice& device, const Document& document, double dpi, const QString& failure) {
  QPainter painter;
  if (!ui::BeginPainting(painter, device)) throw rtl::Exception(failure);
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    if (i > 0) device.newPage();
    PaintPage(painter, document, i, dpi);
  }
  painter.end();
}

}  // namespace rdprint
