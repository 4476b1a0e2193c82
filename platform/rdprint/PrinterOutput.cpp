#include "platform/rdprint/PrinterOutput.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rdprint/PagePainter.h"

#include <QPainter>
#include <QPrinter>

namespace rdprint {

void PrinterSink::Write(const Document& document) {
  printer_.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer_))
    throw rtl::Exception(QStringLiteral("Não foi possível imprimir na impressora %1.").arg(printer_.printerName()));
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    if (i > 0) printer_.newPage();
    PaintPage(painter, document, i, printer_.resolution());
  }
  painter.end();
}

}  // namespace rdprint
