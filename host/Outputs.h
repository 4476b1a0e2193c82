#pragma once
// The outputs a print asked for. While it lives, every report the library closes goes, as it closes, to
// the printer asked for and then to each file asked for, and so does every job its plain-text route
// sends (to the text file and, as the bytes the printer would get, to the raw file). A report or job
// that a file refuses fails where the library closes or sends it, so that its documents stay unprinted;
// each file holds the reports and jobs accepted before, in the order they came, and is written by the
// rules of platform/rtl/OutputFile.h. A PDF file is one document of all the call's reports: their pages
// are drawn into it as they come and it becomes the file only at `Finish`, so that its reports count as
// written then (rdprint::Sink::WrittenAtFinish).

#include "platform/rdprint/Output.h"
#include "platform/rdprint/PdfFile.h"
#include "platform/rtl/OutputFile.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace host {

struct OutputFiles {
  QString cells, text, pdf, escp, printer;

  bool Any() const {
    return !(cells.isEmpty() && text.isEmpty() && pdf.isEmpty() && escp.isEmpty() && printer.isEmpty());
  }
};

class Outputs {
 public:
  // `accepted` is told the count of reports and plain-text jobs accepted, as each is.
  explicit Outputs(OutputFiles files, std::function<void(int)> accepted = {});
  // The reports accepted so far.
  int Reports() const { return recorder_.accepted; }
  // Makes every file whole with the reports taken so far (the library's print cycle has done so already
  // when it wrote its documents' state); rtl::Exception when one cannot be written.
  void Finish() { recorder_.Finish(); }

 private:
  // A file asked for, and whether it holds anything yet.
  struct File {
    explicit File(const QString& path) : output(path) {}
    // The piece after what the file holds, with the separator between them.
    void Add(const QByteArray& piece, const QByteArray& separator);
    void Add(const rtl::TOutputFile::Parts& piece, const QByteArray& separator);
    rtl::TOutputFile output;
    bool written = false;
  };

  class Recorder : public rdprint::Sink {
   public:
    Recorder(const OutputFiles& files, std::function<void(int)> accepted);
    void Write(const rdprint::Document& document) override;
    bool WriteText(const rdprint::TextJob& job) override;
    bool WrittenAtFinish() const override { return pdfFile_.has_value(); }
    void Finish() override;
    int accepted = 0;

   private:
    void Accepted();
    std::function<void(int)> told_;
    int pieces_ = 0;  // reports and plain-text jobs
    QString printer_, pdfPath_;
    std::optional<File> cells_, text_, pdf_, escp_;
    // The PDF when its path is a file (to a device or a pipe each report is a PDF of its own, sent as it
    // closes); made at the first report, finished once.
    std::optional<rdprint::PdfFile> pdfFile_;
    bool pdfFinished_ = false;
  };

  Recorder recorder_;
  rdprint::OutputRedirect redirect_;
};

// The pages of every report, one after another, as rows of text without trailing spaces; pages
// separated by a form feed.
QString PagesAsText(const std::vector<rdprint::Document>& reports);
// The lines of each plain-text job as it was sent, printer codes included; jobs separated by a form feed.
QString TextJobsAsText(const std::vector<rdprint::TextJob>& jobs);

}  // namespace host
