#include "platform/ui/Printer.h"

#include "platform/ui/Application.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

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

}  // namespace

bool BeginPainting(QPainter& painter, QPaintDevice& device) {
  Previous() = qInstallMessageHandler(WithoutBeginWarning);
  const bool begun = painter.begin(&device);
  qInstallMessageHandler(Previous());
  return begun;
}

void SetUpPdfWriter(QPdfWriter& writer, const QPageSize& pageSize, int dpi) {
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
