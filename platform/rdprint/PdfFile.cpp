/*
 * Accumulates reports in one staged PDF. The first Add creates the writer at that report's page
 * size, opens the painter and records the form. Later Adds must match that form; each starts a new
 * page and may resize it. Finish ends the painter before finishing the staged PDF.
 */
#include "platform/rdprint/PdfFile.h"

#include "platform/rdprint/PagePainter.h"
#include "platform/rdprint/Pdf.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Printer.h"
#include "platform/ui/StagedPdf.h"

#include <QPageSize>
#include <QPdfWriter>

namespace rdprint {

namespace {

QPageSize PageOf(const QSizeF& inches) { return QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch); }

bool SameForm(const Document& a, const Document& b) {
  return a.lines == b.lines && a.columns == b.columns && a.lpp == b.lpp && a.defaultPitch == b.defaultPitch;
}

}  // namespace

PdfFile::PdfFile(QString path) : file_(std::move(path)) {}

PdfFile::~PdfFile() {
  if (painter_.isActive()) painter_.end();
}

void PdfFile::Add(const Document& document) {
  // A report without pages changes nothing and does not start a file.
  if (document.PageCount() == 0) return;
  const QSizeF inches = PageSizeInches(document);
  if (!pdf_) {
    pdf_ = std::make_unique<ui::StagedPdf>(file_, PageOf(inches), kPdfDpi);
    if (!ui::BeginPainting(painter_, pdf_->Writer()))
      throw rtl::Exception(QStringLiteral("Não foi possível gerar o PDF."));
    // Only the form fields are kept, so SameForm can compare later reports against them; the pages
    // stay empty.
    form_ = Document{{}, document.lines, document.columns, document.lpp, document.defaultPitch};
    pageInches_ = inches;
  } else {
    if (!SameForm(document, form_))
      throw rtl::Exception(QStringLiteral("the reports have different page sizes and cannot share one file"));
    // A report whose texts run past its lines has taller pages, from its first page on.
    if (inches != pageInches_) pdf_->Writer().setPageSize(PageOf(pageInches_ = inches));
    pdf_->Writer().newPage();
  }
  for (std::size_t i = 0; i < document.PageCount(); ++i) {
    if (i > 0) pdf_->Writer().newPage();
    PaintPage(painter_, document, i, kPdfDpi);
  }
  // Checking after each report makes a failed write surface in the Add that drew it.
  pdf_->Check();
}

void PdfFile::Finish() {
  if (!pdf_) return;
  // Moving the pointer out first leaves Pending false even if finishing throws. The painter ends
  // before the PDF it draws into is finished.
  const std::unique_ptr<ui::StagedPdf> pdf = std::move(pdf_);
  painter_.end();
  pdf->Finish();
}

}  // namespace rdprint
