/*
 * Draws a band's elements onto a painter in band coordinates. Paint wraps each subclass's content
 * in a saved painter state and then frames the printed rectangle. Labels cut their text to fit by
 * hand. Memos lay out their paragraphs with QTextLayout, both to measure how far a stretching memo
 * grows and to draw it. Barcodes are drawn as filled rectangles.
 */
#include "platform/report/Elements.h"

#include "platform/report/Band.h"
#include "platform/ui/Application.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QTextLayout>
#include <QTextOption>
#include <memory>

namespace report {

namespace {

// Fonts are sized in form units, so that the picture scales with the device it is played on.
QFont FontOf(const TFontInfo& info) {
  QFont font(DrawnFamily(info.family));
  // 72 points are 96 units, so 10 points become 13.33, rounded to a pixel size of 13; the floor of
  // 1 keeps a tiny size usable.
  font.setPixelSize(std::max(1, qRound(info.points * 96.0 / 72.0)));
  font.setBold(info.bold);
  font.setItalic(info.italic);
  return font;
}

Qt::Alignment QtAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::Left: return Qt::AlignLeft;
    case TAlignment::Center: return Qt::AlignHCenter;
    case TAlignment::Right: return Qt::AlignRight;
    case TAlignment::Justify: return Qt::AlignJustify;
  }
  return Qt::AlignLeft;
}

// The part of a one-line text that fits `width`, cut where the box would cut it: the end of a left-aligned
// text, the start of a right-aligned one, both ends of a centred one. Cut by hand rather than by clipping,
// so that the page pictures replay the same on every device.
QString Fitting(QString text, const QFontMetricsF& metrics, double width, TAlignment alignment) {
  // A centred text loses its last character first, then its first, and so on. A too-wide "ABCDE"
  // tries "ABCD", then "BCD".
  bool fromStart = alignment == TAlignment::Right;
  // An empty text ends the loop, so a width narrower than any character yields an empty string.
  while (!text.isEmpty() && metrics.horizontalAdvance(text) > width) {
    if (fromStart)
      text.remove(0, 1);
    else
      text.chop(1);
    if (alignment == TAlignment::Center) fromStart = !fromStart;
  }
  return text;
}

QPen Pen(bool dotted = false) {
  QPen pen(Qt::black, 1);
  pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
  return pen;
}

}  // namespace

QString DrawnFamily(const QString& family) {
  return family.compare(u"Arial", Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans") : family;
}

TElement::TElement(TBand* band, const QString& name, QRectF rect) : rtl::TComponent(band), Rect(rect) {
  if (!name.isEmpty()) SetName(name);
}

void TElement::Paint(QPainter& painter) const {
  if (!Enabled) return;
  // The content runs in its own saved state, so a clip or pen it sets does not reach the frame
  // drawn next.
  painter.save();
  PaintContent(painter);
  painter.restore();
  painter.save();
  painter.setPen(Pen());
  // The frame follows the printed rectangle, so a stretching memo's frame grows with its text.
  const QRectF rect = PrintedRect();
  if (Frame.left) painter.drawLine(rect.topLeft(), rect.bottomLeft());
  if (Frame.top) painter.drawLine(rect.topLeft(), rect.topRight());
  if (Frame.right) painter.drawLine(rect.topRight(), rect.bottomRight());
  if (Frame.bottom) painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.restore();
}

TLabel::TLabel(TBand* band, const QString& name, QRectF rect, QString caption, TFontInfo font, TAlignment alignment)
    : TElement(band, name, rect), Caption(std::move(caption)), Font(std::move(font)), Alignment(alignment) {}

void TLabel::PaintContent(QPainter& painter) const {
  const QFont font = FontOf(Font);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QString shown = Fitting(Caption, QFontMetricsF(font), Rect.width(), Alignment);
  painter.drawText(Rect, int(QtAlignment(Alignment) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), shown);
}

TMemo::TMemo(TBand* band, const QString& name, QRectF rect, TFontInfo font, TAlignment alignment)
    : TElement(band, name, rect), Font(std::move(font)), Alignment(alignment) {}

namespace {

// The memo's lines laid out at its width, each paragraph's lines one below the other from y 0.
std::vector<std::unique_ptr<QTextLayout>> LaidOut(const TMemo& memo, QPaintDevice* device) {
  const QFont font = FontOf(memo.Font);
  QTextOption option(QtAlignment(memo.Alignment));
  // A stretching memo may break inside a word wider than itself; a fixed one breaks only between
  // words.
  option.setWrapMode(memo.Stretch ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  // y runs on across paragraphs, so each paragraph starts below the last line of the one before.
  double y = 0;
  for (const QString& paragraph : memo.Lines) {
    auto& layout = *layouts.emplace_back(std::make_unique<QTextLayout>(paragraph, font, device));
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(memo.Rect.width());
      line.setPosition(QPointF(0, y));
      y += line.height();
    }
    layout.endLayout();
  }
  return layouts;
}

}  // namespace

// Measured on a picture, the device the pages are recorded on, so that it matches what prints.
QRectF TMemo::PrintedRect() const {
  if (!Stretch) return Rect;
  ui::EnsureQApplication();  // fonts need the GUI application
  QPicture device;
  double height = 0;
  // The height is the bottom of the last line of the last paragraph that has lines. The result is
  // never shorter than the designed rectangle.
  for (const auto& layout : LaidOut(*this, &device))
    if (layout->lineCount() > 0) {
      const QTextLine last = layout->lineAt(layout->lineCount() - 1);
      height = last.y() + last.height();
    }
  return QRectF(Rect.topLeft(), QSizeF(Rect.width(), std::max(Rect.height(), height)));
}

void TMemo::PaintContent(QPainter& painter) const {
  painter.setPen(Qt::black);
  // For a memo that does not stretch this is Rect's height, so lines ending below it are left out.
  const double height = PrintedRect().height();
  for (const auto& layout : LaidOut(*this, painter.device()))
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // The 0.5 tolerance keeps a line whose bottom lands just past the edge by rounding. The
      // first line that does not fit ends the drawing, since all later lines lie lower.
      if (line.y() + line.height() > height + 0.5) return;
      line.draw(&painter, Rect.topLeft());
    }
}

TImage::TImage(TBand* band, const QString& name, QRectF rect, bool stretch)
    : TElement(band, name, rect), Stretch(stretch) {}

void TImage::PaintContent(QPainter& painter) const {
  if (Picture.isNull()) return;
  if (Stretch) {
    painter.drawImage(Rect, Picture);
  } else {
    // The clip stays inside the state Paint saved, so the picture is cut at the rectangle without
    // touching the frame.
    painter.setClipRect(Rect);
    painter.drawImage(Rect.topLeft(), Picture);
  }
}

TRule::TRule(TBand* band, const QString& name, QRectF rect, bool dotted) : TElement(band, name, rect), Dotted(dotted) {}

void TRule::PaintContent(QPainter& painter) const {
  painter.setPen(Pen(Dotted));
  // A square rectangle gets the horizontal line.
  if (Rect.width() >= Rect.height())
    painter.drawLine(Rect.topLeft(), Rect.topRight());
  else
    painter.drawLine(Rect.topLeft(), Rect.bottomLeft());
}

TBar::TBar(TBand* band, const QString& name, QRectF rect) : TElement(band, name, rect) {}

void TBar::PaintContent(QPainter& painter) const { painter.fillRect(Rect, Qt::black); }

TBars::TBars(TBand* band, const QString& name, QRectF rect) : TElement(band, name, rect) {}

void TBars::PaintContent(QPainter& painter) const {
  // Widths {2,1,1} across 40 units make 4 modules of 10 each: a bar from 0 to 20, a space to 30
  // and a bar to 40.
  int modules = 0;
  for (int w : Widths) modules += w;
  // Empty or zero-sum widths draw nothing and avoid a division by zero.
  if (modules <= 0) return;
  const double unit = Rect.width() / modules;
  double x = Rect.left();
  for (std::size_t i = 0; i < Widths.size(); ++i) {
    // Even positions are bars; odd ones are spaces that only move x on.
    if (i % 2 == 0) painter.fillRect(QRectF(x, Rect.top(), Widths[i] * unit, Rect.height()), Qt::black);
    x += Widths[i] * unit;
  }
}

}  // namespace report
