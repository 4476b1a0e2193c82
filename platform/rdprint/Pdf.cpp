#include "platform/rdprint/Pdf.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rdprint/PagePainter.h"
#include "platform/ui/Application.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace rdprint {

void PdfSink::Write(const Document& document) {
  ui::EnsureQApplication();  // fonts need the GUI application
  QPdfWriter writer(path_);
  constexpr int kDpi = 300;
  writer.setResolution(kDpi);
  writer.setPageSize(QPageSize(PageSizeInches(document), QPageSize::Inch, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer))
    throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path_));
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    if (i > 0) writer.newPage();
    PaintPage(painter, document, i, kDpi);
  }
  painter.end();
}

}  // namespace rdprint
