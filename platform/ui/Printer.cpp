#include "platform/ui/Printer.h"

#include "platform/ui/Application.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <malloc.h>

namespace ui {

QPrinter& Printer() {
  EnsureQApplication();
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

namespace {

QtMessageHandler& Previous() {
  static QtMessageHandler previous = nullptr;
  return previous;
}

void WithoutBeginWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QPainter::begin"))) return;
  Previous()(type, context, message);
}

// Qt's PDF writer compresses every page through two buffers of 16 MB that it frees right after. glibc
// would serve them by raising the heap's top and give that top back at the free, so that every page
// faulted its buffers and its compressor's state in anew: the heap keeps up to 64 MB free at its top
// and serves blocks of up to 32 MB itself. Only the pages touched stay resident. Set once, for the
// process.
void KeepTheHeapForPdfPages() {
#ifdef __GLIBC__
  static const bool kept = [] {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    return true;
  }();
  (void)kept;
#endif
}

}  // namespace

bool BeginPainting(QPainter& painter, QPaintDevice& device) {
  Previous() = qInstallMessageHandler(WithoutBeginWarning);
  const bool begun = painter.begin(&device);
  qInstallMessageHandler(Previous());
  return begun;
}

void SetUpPdfWriter(QPdfWriter& writer, const QPageSize& pageSize, int dpi) {
  KeepTheHeapForPdfPages();
  writer.setResolution(dpi);
  writer.setPageSize(pageSize);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

QByteArray PdfInMemory(const QPageSize& pageSize, int dpi, const std::function<void(QPdfWriter&)>& paint) {
  EnsureQApplication();  // fonts need the GUI application
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    SetUpPdfWriter(writer, pageSize, dpi);
    paint(writer);
  }
  return bytes;
}

}  // namespace ui
