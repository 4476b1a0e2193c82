#include "platform/rdprint/PagePainter.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <map>

namespace rdprint {

QSizeF PageSizeInches(const Document& document) {
  return {std::max(document.columns, 1) / CharsPerInch(document.defaultPitch),
          document.LinesSpanned() / LinesPerInch(document.lpp)};
}

namespace {

// The font of a cell's styles at the page's line height, and the advance of one of its characters; made
// once a page for each set of styles, since making a font and its metrics costs more than drawing a cell.
struct CellFont {
  QFont font;
  double advance = 0;
};

CellFont MakeCellFont(const QPainter& painter, int styles, double lineHeight) {
  CellFont made{QFont(QStringLiteral("DejaVu Sans Mono"))};
  made.font.setStyleHint(QFont::Monospace);
  made.font.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.8)));
  made.font.setBold(styles & Negrito);
  made.font.setItalic(styles & Italico);
  made.font.setUnderline(styles & Sublinhado);
  made.advance = QFontMetricsF(made.font, painter.device()).horizontalAdvance(QLatin1Char('M'));
  return made;
}

}  // namespace

void PaintPage(QPainter& painter, const Document& document, std::size_t index, double dpi) {
  if (index >= document.pages.size()) return;
  const double lineHeight = dpi / LinesPerInch(document.lpp);
  std::map<int, CellFont> fonts;
  painter.save();
  painter.setPen(Qt::black);
  for (const Placement& cell : Shown(document.pages[index])) {
    const int styles = cell.styles & AttributeBits;
    auto found = fonts.find(styles);
    if (found == fonts.end()) found = fonts.emplace(styles, MakeCellFont(painter, styles, lineHeight)).first;
    const CellFont& font = found->second;
    const double wanted = dpi / CharsPerInch(cell.Pitch());
    const double x = (cell.column - 1) * dpi / CharsPerInch(cell.columnPitch);
    const double baseline = (cell.line - 1) * lineHeight + lineHeight * 0.78;
    painter.save();
    painter.setFont(font.font);
    painter.translate(x, baseline);
    painter.scale(font.advance > 0 ? wanted / font.advance : 1.0, 1.0);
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
