#pragma once
// The report as a PDF file, one PDF page per report page, the page the size of the form.
#include "platform/rdprint/Sink.h"

#include <QByteArray>
#include <QString>

namespace rdprint {

// Device units per inch of every PDF page.
constexpr int kPdfDpi = 300;

QByteArray PdfBytes(const Document& document);

// Writes the file by the rules of platform/rtl/OutputFile.h.
class PdfSink : public Sink {
 public:
  explicit PdfSink(QString path) : path_(std::move(path)) {}
  void Write(const Document& document) override;

 private:
  QString path_;
};

}  // namespace rdprint
