// The PDF of a page as the page painter writes it, against the same cells drawn as Qt draws a shaped
// text: byte for byte the same document, whatever the cell's characters, styles and pitch.
#include "platform/rdprint/PagePainter.h"
#include "platform/rdprint/Pdf.h"
#include "platform/ui/Printer.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace rdprint {
namespace {

// The cells of `document` where the page painter places them, each drawn by QPainter::drawText.
QByteArray DrawnAsText(const Document& document) {
  return ui::PdfInMemory(QPageSize(PageSizeInches(document), QPageSize::Inch, QString(), QPageSize::ExactMatch),
                         kPdfDpi, [&](QPdfWriter& writer) {
                           QPainter painter(&writer);
                           const double dpi = kPdfDpi, lineHeight = dpi / LinesPerInch(document.lpp);
                           for (std::size_t p = 0; p < document.pages.size(); ++p) {
                             if (p > 0) writer.newPage();
                             painter.save();
                             painter.setPen(Qt::black);
                             for (const Placement& cell : Shown(document.pages[p])) {
                               QFont font(QStringLiteral("DejaVu Sans Mono"));
                               font.setStyleHint(QFont::Monospace);
                               font.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.8)));
                               font.setBold(cell.styles & Negrito);
                               font.setItalic(cell.styles & Italico);
                               font.setUnderline(cell.styles & Sublinhado);
                               const double advance = QFontMetricsF(font, &writer).horizontalAdvance(QLatin1Char('M'));
                               painter.save();
                               painter.setFont(font);
                               painter.translate((cell.column - 1) * dpi / CharsPerInch(cell.columnPitch),
                                                 (cell.line - 1) * lineHeight + lineHeight * 0.78);
                               painter.scale(dpi / CharsPerInch(cell.Pitch()) / advance, 1.0);
                               painter.drawText(QPointF(0, 0), cell.text);
                               painter.restore();
                             }
                             painter.restore();
                           }
                         });
}

// The creation date, the only part of two writers' files that may differ.
QByteArray Undated(QByteArray pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
  return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

QString Latin1Printable() {
  QString text;
  for (char16_t c = 0x20; c <= 0xFF; ++c)
    if (c < 0x7F || c >= 0xA0) text += QChar(c);
  return text;
}

TEST(PagePainter, APdfPageIsTheDocumentOfItsShapedTexts) {
  Document document;
  document.lines = 40;
  document.columns = 136;
  const QString latin1 = Latin1Printable();
  // Every printable Latin-1 character in every set of styles and every pitch.
  Page styles;
  int line = 1;
  for (int attributes = 0; attributes <= AttributeBits; ++attributes)
    for (int pitch : {Expandido, Normal, Comp12, Comp17, Comp20, Comp15})
      styles.push_back(Placement{line++, 1, latin1, attributes | pitch, S10cpp});
  // Every character beside every other, both ways round.
  Page pairs;
  for (int i = 0; i < latin1.size(); ++i) {
    QString text;
    for (QChar other : latin1) {
      text += latin1[i];
      text += other;
    }
    pairs.push_back(Placement{i + 1, 1, text, Normal, S10cpp});
  }
  // Texts the font has no glyph for, or that the shaper does more with than map characters to glyphs
  // (a soft hyphen, a combining accent, a tab, a character outside the BMP), between plain ones and
  // over them.
  const Page shaped = {Placement{1, 1, "Valor: R$ 10,00", Normal, S10cpp},
                       Placement{1, 20, QString::fromUtf8("€ 10,00 — “total”"), Negrito | Normal, S10cpp},
                       Placement{2, 1, QString::fromUtf8("co\u00ADmo e\u0301 a\tb"), Sublinhado | Comp17, S10cpp},
                       Placement{3, 1, QString::fromUtf8("Ação 中 \U0001F600 fim"), Italico | Normal, S10cpp},
                       Placement{3, 4, "sobre", Negrito | Normal, S10cpp},
                       Placement{4, 1, "", Normal, S10cpp},
                       Placement{4, 2, QString::fromUtf8("São Paulo"), Normal | Sublinhado, S12cpp}};
  document.pages = {styles, pairs, shaped};
  document.lines = std::max(document.LinesSpanned(), 40);

  const QByteArray painted = Undated(PdfBytes(document)), drawn = Undated(DrawnAsText(document));
  ASSERT_TRUE(painted.startsWith("%PDF"));
  EXPECT_EQ(painted.size(), drawn.size());
  EXPECT_TRUE(painted == drawn);
}

}  // namespace
}  // namespace rdprint
