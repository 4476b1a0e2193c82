#pragma once
// The process's current printer: what the print dialogs choose and the spooler output prints on.
#include <QByteArray>
#include <functional>

class QPageSize;
class QPainter;
class QPaintDevice;
class QPdfWriter;
class QPrinter;

namespace ui {

QPrinter& Printer();

// Begins painting on a device (a printer, a PDF writer). False when the device refuses; the caller
// says what failed, in words the user reads, so Qt's own warning of it is not shown.
bool BeginPainting(QPainter& painter, QPaintDevice& device);

// A PDF made in memory, its pages of `pageSize` without margins at `dpi` units per inch, drawn by `paint`:
// the writer does not tell of a failed write, so the file is written where its writing is checked.
// A PDF writer set up for pages of `pageSize` without margins at `dpi` units per inch.
void SetUpPdfWriter(QPdfWriter& writer, const QPageSize& pageSize, int dpi);

QByteArray PdfInMemory(const QPageSize& pageSize, int dpi, const std::function<void(QPdfWriter&)>& paint);

}  // namespace ui
