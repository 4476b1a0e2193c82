/*
 * Paints a whole report into an in-memory PDF whose pages are exactly the form's size in inches at
 * kPdfDpi, then hands the bytes to the output-file writer.
 */
#include "platform/rdprint/Pdf.h"

#include "platform/rdprint/PagePainter.h"
#include "platform/rtl/OutputFile.h"
#include "platform/ui/Printer.h"

#include <QPageSize>
#include <QPdfWriter>

namespace rdprint {

QByteArray PdfBytes(const Document& document) {
  return ui::PdfInMemory(QPageSize(PageSizeInches(document), QPageSize::Inch, QString(), QPageSize::ExactMatch),
                         kPdfDpi, [&](QPdfWriter& writer) {
                           PaintPages(writer, document, kPdfDpi, QStringLiteral("Não foi possível gerar o PDF."));
                         });
}

void PdfSink::Write(const Document& document) { rtl::WriteOutputFile(path_, PdfBytes(document)); }

}  // namespace rdprint
