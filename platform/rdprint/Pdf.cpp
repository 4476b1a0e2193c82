#include "platform/rdprint/Pdf.h"

#include "platform/rdprint/PagePainter.h"
#include "platform/ui/Application.h"

#include <QPageSize>
#include <QPdfWriter>

namespace rdprint {

void PdfSink::Write(const Document& document) {
  ui::EnsureQApplication();  // fonts need the GUI application
  QPdfWriter writer(path_);
  constexpr int kDpi = 300;
  writer.setResolution(kDpi);
  writer.setPageSize(QPageSize(PageSizeInches(document), QPageSize::Inch, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  PaintPages(writer, document, kDpi, QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path_));
}

}  // namespace rdprint
