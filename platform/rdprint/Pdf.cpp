#include "platform/rdprint/Pdf.h"

#include "platform/rdprint/PagePainter.h"
#include "platform/rtl/OutputFile.h"
#include "platform/ui/Printer.h"

#include <QPageSize>
#include <QPdfWriter>

namespace rdprint {

QByteArray PdfBytes(const Document& document) {
  constexpr int kDpi = 300;
  return ui::PdfInMemory(
      QPageSize(PageSizeInches(document), QPageSize::Inch, QString(), QPageSize::ExactMatch), kDpi,
      [&](QPdfWriter& writer) { PaintPages(writer, document, kDpi, QStringLiteral("Não foi possível gerar o PDF.")); });
}

void PdfSink::Write(const Document& document) { rtl::WriteOutputFile(path_, PdfBytes(document)); }

}  // namespace rdprint
