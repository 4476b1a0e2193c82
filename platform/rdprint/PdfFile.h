#pragma once
// One PDF of many reports, their pages drawn into the file as each report comes, so that a file of a
// day's reports costs the pages drawn once and keeps none of them in memory. The file becomes the output
// (by the rules of platform/rtl/OutputFile.h) only when `Finish` has made the PDF whole; until then the
// path keeps what it held.
#include "platform/rdprint/Document.h"
#include "platform/rtl/OutputFile.h"

#include <QPainter>
#include <memory>

namespace ui {
class StagedPdf;
}

namespace rdprint {

class PdfFile {
 public:
  explicit PdfFile(QString path);
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // The report's pages after those drawn before. rtl::Exception when its form differs from theirs (its
  // lines, columns, line pitch or default pitch) or the file failed to take what was drawn.
  void Add(const Document& document);
  // Ends the PDF and makes it the output; nothing when no page was added since the last finish.
  void Finish();
  bool Pending() const { return pdf_ != nullptr; }

 private:
  rtl::TOutputFile file_;
  std::unique_ptr<ui::StagedPdf> pdf_;
  QPainter painter_;
  Document form_;  // the first report's form, without pages
  QSizeF pageInches_;
};

}  // namespace rdprint
