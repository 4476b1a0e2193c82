#include "platform/rdprint/PrinterOutput.h"

#include "platform/rdprint/PagePainter.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace rdprint {

void PrinterSink::Write(const Document& document) {
  printer_.setFullPage(true);
  // Without a printer chosen there is no name to print on: none is installed, or none is the default.
  // (A printer that prints to a file needs none.)
  const QString name = printer_.printerName();
  if (name.isEmpty() && printer_.outputFileName().isEmpty()) {
    if (QPrinterInfo::availablePrinterNames().isEmpty())
      throw ENoPrinter(QStringLiteral("Não foi possível imprimir: nenhuma impressora está instalada."));
    throw rtl::Exception(QStringLiteral("Não foi possível imprimir: nenhuma impressora foi escolhida."));
  }
  PaintPages(printer_, document, printer_.resolution(),
             QStringLiteral("Não foi possível imprimir na impressora %1.")
                 .arg(name.isEmpty() ? printer_.outputFileName() : name));
}

}  // namespace rdprint
