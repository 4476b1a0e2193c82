#pragma once
// The outputs a print asked for. While it lives, every report the library closes goes, as it closes, to
// the printer asked for and then to each file asked for, and so does every job its plain-text route
// sends (to the text file and, as the bytes the printer would get, to the raw file). A report or job
// that a file refuses fails where the library closes or sends it, so that its documents stay unprinted;
// each file holds the reports and jobs accepted before, in the order they came, and is written by the
// rules of platform/rtl/OutputFile.h.

#include "platform/rdprint/Output.h"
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

 private:
  // A file asked for, and whether it holds anything yet.
  struct File {
    explicit File(const QString& path) : output(path) {}
    // The piece after what the file holds, with the separator between them.
    void Add(const QByteArray& piece, const QByteArray& separator);
    rtl::TOutputFile output;
    bool written = false;
  };

  class Recorder : public rdprint::Sink {
   public:
    Recorder(const OutputFiles& files, std::function<void(int)> accepted);
    void Write(const rdprint::Document& document) override;
    void Take(rdprint::Document&& document) override;
    bool WriteText(const rdprint::TextJob& job) override;
    int accepted = 0;

   private:
    void Accepted();
    std::function<void(int)> told_;
    int pieces_ = 0;  // reports and plain-text jobs
    QString printer_;
    std::optional<File> cells_, text_, pdf_, escp_;
    // Kept for a PDF file only, which is written anew from all of them: every other output takes a
    // report as it closes, so that a call's memory does not grow with its reports.
    std::vector<rdprint::Document> forPdf_;
  };

  Recorder recorder_;
  rdprint::OutputRedirect redirect_;
};

// The pages of every report, one after another, as rows of text without trailing spaces; pages
// separated by a form feed.
QString PagesAsText(const std::vector<rdprint::Document>& reports);
// The lines of each plain-text job as it was sent, printer codes included; jobs separated by a form feed.
QString TextJobsAsText(const std::vector<rdprint::TextJob>& jobs);
// The reports as one: their pages in order. rtl::Exception when their page geometries differ.
rdprint::Document Joined(const std::vector<rdprint::Document>& reports);

}  // namespace host
