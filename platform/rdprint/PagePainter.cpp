#include "platform/rdprint/PagePainter.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <map>

namespace rdprint {

QSizeF PageSizeInches(const Document& document) {
  return {std::max(document.columns, 1) / CharsPerInch(document.defaultPitch),
          document.LinesSpanned() / LinesPerInch(document.lpp)};
}

namespace {

// The characters a cell may draw as a glyph run: Latin-1's printable ones but the soft hyphen, which the
// shaper leaves unprinted. For these the shaper maps each character to the font's own glyph, one for one,
// at the font's advance.
bool Plain(char16_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF && c != 0xAD); }
constexpr std::size_t kPlainEnd = 0x100;

struct Glyph {
  quint32 index = 0;  // 0 when the font has no glyph for the character
  double advance = 0;
  bool known = false;  // looked up
};

// The font of a cell's styles at the page's line height, and the advance of one of its characters; made
// once a page for each set of styles, since making a font and its metrics costs more than drawing a cell.
// On the PDF writer a cell of plain characters is drawn as a glyph run of the font's glyphs: the writer
// writes the same bytes as for the shaped text, without shaping every cell anew.
struct CellFont {
  QFont font;
  double advance = 0;
  QRawFont raw;  // the painter's font on its device, looked up at the first glyph run
  std::array<Glyph, kPlainEnd> glyphs{};
  QList<quint32> indexes;
  QList<QPointF> positions;

  const Glyph& GlyphOf(char16_t c) {
    Glyph& glyph = glyphs[c];
    if (!glyph.known) {
      glyph.known = true;
      const QList<quint32> found = raw.glyphIndexesForString(QString(QChar(c)));
      if (found.size() == 1 && found[0] != 0) {
        glyph.index = found[0];
        glyph.advance = raw.advancesForGlyphIndexes(found).value(0).x();
      }
    }
    return glyph;
  }

  // Draws `text` at the painter's origin as a glyph run; false, drawing nothing, when a character is not
  // plain or the font has no glyph for it. An empty text draws nothing, as it does as text: a run of no
  // glyphs would still write the painter's state.
  bool DrawGlyphs(QPainter& painter, const QString& text) {
    if (text.isEmpty()) return true;
    if (!raw.isValid()) raw = QRawFont::fromFont(painter.font());
    indexes.clear();
    positions.clear();
    double x = 0;
    for (QChar c : text) {
      if (!Plain(c.unicode())) return false;
      const Glyph& glyph = GlyphOf(c.unicode());
      if (glyph.index == 0) return false;
      indexes.push_back(glyph.index);
      positions.push_back({x, 0});
      x += glyph.advance;
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    run.setUnderline(font.underline());
    painter.drawGlyphRun(QPointF(0, 0), run);
    return true;
  }
};

CellFont MakeCellFont(const QPainter& painter, int styles, double lineHeight) {
  CellFont made;
  made.font = QFont(QStringLiteral("DejaVu Sans Mono"));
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
  if (index >= document.PageCount()) return;
  const double lineHeight = dpi / LinesPerInch(document.lpp);
  // Only the PDF writer is known to draw a glyph run as it draws the shaped text; the screen's and the
  // images' engines draw the text as it is.
  const bool glyphRuns = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
  std::map<int, CellFont> fonts;
  painter.save();
  painter.setPen(Qt::black);
  for (const Placement& cell : Shown(document.PageAt(index))) {
    const int styles = cell.styles & AttributeBits;
    auto found = fonts.find(styles);
    if (found == fonts.end()) found = fonts.emplace(styles, MakeCellFont(painter, styles, lineHeight)).first;
    CellFont& font = found->second;
    const double wanted = dpi / CharsPerInch(cell.Pitch());
    const double x = (cell.column - 1) * dpi / CharsPerInch(cell.columnPitch);
    const double baseline = (cell.line - 1) * lineHeight + lineHeight * 0.78;
    painter.save();
    painter.setFont(font.font);
    painter.translate(x, baseline);
    painter.scale(font.advance > 0 ? wanted / font.advance : 1.0, 1.0);
    if (!glyphRuns || !font.DrawGlyphs(painter, cell.text)) painter.drawText(QPointF(0, 0), cell.text);
    painter.restore();
  }
  painter.restore();
}

void PaintPages(QPagedPaintDevice& device, const Document& document, double dpi, const QString& failure) {
  QPainter painter;
  if (!ui::BeginPainting(painter, device)) throw rtl::Exception(failure);
  for (std::size_t i = 0; i < document.PageCount(); ++i) {
    if (i > 0) device.newPage();
    PaintPage(painter, document, i, dpi);
  }
  painter.end();
}

}  // namespace rdprint
