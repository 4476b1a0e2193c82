#include "platform/rdprint/PrinterOutput.h"

#include "platform/rdprint/PagePainter.h"

#include <QPrinter>

namespace rdprint {

void PrinterSink::Write(const Document& document) {
  printer_.setFullPage(true);
  PaintPages(printer_, document, printer_.resolution(),
             QStringLiteral("Não foi possível imprimir na impressora %1.").arg(printer_.printerName()));
}

}  // namespace rdprint
