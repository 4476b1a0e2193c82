#include "platform/rdprint/PrinterOutput.h"

#include "platform/rdprint/PagePainter.h"

#include <QPrinter>

namespace rdprint {

void PrinterSink::Write(const Document& document) {
  printer_.setFullPage(true);
  // Without a printer chosen or installed the spooler has no name to print on.
  const QString failure = printer_.printerName().isEmpty()
                              ? QStringLiteral("Não foi possível imprimir: nenhuma impressora está instalada.")
                              : QStringLiteral("Não foi possível imprimir na impressora %1.").arg(printer_.printerName());
  PaintPages(printer_, document, printer_.resolution(), failure);
}

}  // namespace rdprint
