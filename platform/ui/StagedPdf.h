#pragma once
// A PDF drawn straight into an output file's staged parts (rtl::TOutputFile::Stage), page by page, so
// that nothing drawn is kept in memory and the file becomes the output only once the PDF is whole. The
// writer does not tell of a failed write: its bytes pass through a device that keeps the first failure,
// which every later check and the finish raise.
#include "platform/rtl/OutputFile.h"

#include <QIODevice>
#include <QPageSize>
#include <memory>

class QPdfWriter;

namespace ui {

class StagedPdf {
 public:
  // Pages of `pageSize` without margins at `dpi` units per inch.
  StagedPdf(rtl::TOutputFile& file, const QPageSize& pageSize, int dpi);
  ~StagedPdf();
  StagedPdf(const StagedPdf&) = delete;
  StagedPdf& operator=(const StagedPdf&) = delete;

  QPdfWriter& Writer() { return *writer_; }
  // Hands what the writer wrote so far to the file; raises the first failure of a write.
  void Check();
  // Ends the PDF (every painter on the writer ended first) and commits it as the file's output.
  void Finish();

 private:
  class Device : public QIODevice {
   public:
    explicit Device(rtl::TOutputFile& file) : file_(file) {}
    void Pass();  // the buffer to the file
    QString failure;

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

   private:
    rtl::TOutputFile& file_;
    QByteArray buffer_;
  };

  rtl::TOutputFile& file_;
  Device device_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace ui
