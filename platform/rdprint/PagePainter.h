#pragma once
// Draws a page of the model in a monospace font: line pitch from the lines per inch, character pitch
// from each text's pitch, columns in the default pitch of their call. Shared by PDF, printer and preview.
#include "platform/rdprint/Document.h"

#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

namespace rdprint {

// The form's size: its columns at the default pitch by the lines it spans.
QSizeF PageSizeInches(const Document& document);

// Paints page `index` as shown with its top left corner at the painter's origin, at `dpi` device units
// per inch.
void PaintPage(QPainter& painter, const Document& document, std::size_t index, double dpi);

// Every page onto a paged device (PDF, printer); `failure` is the message when the device cannot be opened.
void PaintPages(QPagedPaintDevice& device, const Document& document, double dpi, const QString& failure);

}  // namespace rdprint
