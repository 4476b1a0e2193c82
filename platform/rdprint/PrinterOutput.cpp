#include "platform/rdprint/PrinterOutput.h"

#include "platform/rdprint/PagePainter.h"
#include "platform/rdprint/Pdf.h"

namespace rdprint {

void PrinterSink::Write(const Document& document) {
  // The page the queue is told of is the form itself: a continuous form feeds by its own length.
  Spool({queue_, QStringLiteral("Relatório"), PdfBytes(document), PageSizeInches(document) * 72.0, copies_});
}

}  // namespace rdprint
