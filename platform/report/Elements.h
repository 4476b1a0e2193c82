#pragma once
// What a band holds: labels, memos, images, rules and bars at absolute positions in form units
// (1/96 inch) relative to their band.
#include "platform/rtl/Component.h"

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <vector>

class QPainter;

namespace report {

class TBand;

enum class TAlignment { Left, Center, Right, Justify };

struct TFontInfo {
  QString family = QStringLiteral("Arial");
  double points = 10;
  bool bold = false;
  bool italic = false;
};

// Which sides of an element's rectangle are drawn.
struct TFrame {
  bool left = false, top = false, right = false, bottom = false;
};

class TElement : public rtl::TComponent {
 public:
  TElement(TBand* band, const QString& name, QRectF rect);
  QRectF Rect;
  bool Enabled = true;
  TFrame Frame;

  void Paint(QPainter& painter) const;  // in band coordinates
  // The rectangle it takes as it prints now (a stretching memo's grows with its text).
  virtual QRectF PrintedRect() const { return Rect; }

 protected:
  virtual void PaintContent(QPainter& painter) const = 0;
};

// A line of text that does not grow: what does not fit its rectangle is cut.
class TLabel : public TElement {
 public:
  TLabel(TBand* band, const QString& name, QRectF rect, QString caption, TFontInfo font = {},
         TAlignment alignment = TAlignment::Left);
  QString Caption;
  TFontInfo Font;
  TAlignment Alignment;

 protected:
  void PaintContent(QPainter& painter) const override;
};

// Lines of text wrapped at its width, each line a paragraph. A memo that stretches grows downwards to
// hold all its text (a word wider than the memo wraps anywhere), and its band with it; one that does not
// leaves out the lines that do not fit its height whole.
class TMemo : public TElement {
 public:
  TMemo(TBand* band, const QString& name, QRectF rect, TFontInfo font = {}, TAlignment alignment = TAlignment::Left);
  QStringList Lines;
  TFontInfo Font;
  TAlignment Alignment;
  bool Stretch = false;

  QRectF PrintedRect() const override;

 protected:
  void PaintContent(QPainter& painter) const override;
};

class TImage : public TElement {
 public:
  TImage(TBand* band, const QString& name, QRectF rect, bool stretch = true);
  QImage Picture;
  bool Stretch;  // to the rectangle; otherwise at its own size from the top left corner

 protected:
  void PaintContent(QPainter& painter) const override;
};

// A 1-unit line along the longer side of its rectangle (its top edge, or its left edge when taller than wide).
class TRule : public TElement {
 public:
  TRule(TBand* band, const QString& name, QRectF rect, bool dotted = false);
  bool Dotted;

 protected:
  void PaintContent(QPainter& painter) const override;
};

// A filled black rectangle, the stroke of a barcode.
class TBar : public TElement {
 public:
  TBar(TBand* band, const QString& name, QRectF rect);

 protected:
  void PaintContent(QPainter& painter) const override;
};

// A barcode: bars and spaces side by side, bar first, as many modules wide as `Widths` says, scaled
// together to the rectangle's width and drawn as filled rectangles, so that they stay sharp on any device.
class TBars : public TElement {
 public:
  TBars(TBand* band, const QString& name, QRectF rect);
  std::vector<int> Widths;

 protected:
  void PaintContent(QPainter& painter) const override;
};

// The family that draws a form's font name: the metric-compatible Liberation Sans for Arial, so that the
// texts fill their boxes as designed.
QString DrawnFamily(const QString& family);

}  // namespace report
