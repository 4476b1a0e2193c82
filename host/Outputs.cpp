#include "host/Outputs.h"

#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Escp.h"
#include "platform/rdprint/Pdf.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/rdprint/TextGrid.h"
#include "platform/rtl/Exceptions.h"

#include <utility>

namespace host {

// The redirect is built over recorder_, which is declared first, so it sends the library's prints
// to it.
Outputs::Outputs(OutputFiles files, std::function<void(int)> accepted)
    : recorder_(files, std::move(accepted)), redirect_(recorder_) {}

void Outputs::File::Add(const QByteArray& piece, const QByteArray& separator) { Add(rtl::OnePart(piece), separator); }

void Outputs::File::Add(const rtl::TOutputFile::Parts& piece, const QByteArray& separator) {
  // A separator is due only before a piece that follows an earlier one, and only when it is not
  // empty.
  bool separated = !written || separator.isEmpty();
  // The first call yields the separator when one is due; later calls go to the piece.
  output.Append([&] { return std::exchange(separated, true) ? piece() : separator; });
  written = true;
}

Outputs::Recorder::Recorder(const OutputFiles& files, std::function<void(int)> accepted)
    : told_(std::move(accepted)), printer_(files.printer), pdfPath_(files.pdf) {
  for (auto [file, path] : {std::pair{&cells_, files.cells}, std::pair{&text_, files.text}, std::pair{&pdf_, files.pdf},
                            std::pair{&escp_, files.escp}})
    if (!path.isEmpty()) file->emplace(path);
}

void Outputs::Recorder::Write(const rdprint::Document& document) {
  if (!printer_.isEmpty()) rdprint::PrinterSink(printer_).Write(document);
  // A PDF that is not a stream gets one file, made on the first document; every later report is
  // added to it.
  if (pdf_ && !pdfFile_ && !pdf_->output.IsStream()) pdfFile_.emplace(pdfPath_);
  if (pdfFile_) {
    // Once Finish has run, no further report can join the file, so this throws.
    if (pdfFinished_)
      throw rtl::Exception(QStringLiteral("the PDF file was finished already; a later report cannot join it"));
    pdfFile_->Add(document);
  } else if (pdf_) {
    // A streamed PDF output gets each report's bytes appended on their own.
    pdf_->output.Append(rdprint::PdfBytes(document));
  }
  if (cells_) cells_->Add(rdprint::CellDumpParts(document), "\n");
  // Reports in the text file are separated by form feeds, and so are ESC/P bytes, which have no
  // separator.
  if (text_) text_->Add(PagesAsText({document}).toUtf8(), "\f");
  if (escp_) escp_->Add(rdprint::EscpBytes(document), {});
  ++accepted;
  Accepted();
}

void Outputs::Recorder::Accepted() {
  ++pieces_;
  // Each accepted print passes the running count, 1, 2, 3 and so on, to the callback.
  if (told_) told_(pieces_);
}

void Outputs::Recorder::Finish() {
  // Finishing runs once; a second call, or one with no PDF file, does nothing.
  if (!pdfFile_ || pdfFinished_) return;
  pdfFinished_ = true;
  pdfFile_->Finish();
}

bool Outputs::Recorder::WriteText(const rdprint::TextJob& job) {
  // A plain-text job has no pages to draw, so only the text and ESC/P outputs can hold it.
  if (!text_ && !escp_)
    throw rtl::Exception(
        QStringLiteral("the print went to the printer as plain text, which only --text and "
                       "--escp can write"));
  if (text_) text_->Add(TextJobsAsText({job}).toUtf8(), "\f");
  if (escp_) escp_->Add(job.bytes, {});
  Accepted();
  return true;
}

QString PagesAsText(const std::vector<rdprint::Document>& reports) {
  QString text;
  bool first = true;
  for (const rdprint::Document& d : reports)
    for (const QStringList& page : rdprint::TextGrid(d)) {
      // A form feed goes between pages, including between the last page of one report and the
      // first of the next.
      if (!first) text += u'\f';
      first = false;
      // Trailing spaces are cut from each row before it is written.
      for (QString row : page) {
        while (row.endsWith(u' ')) row.chop(1);
        text += row + u'\n';
      }
    }
  return text;
}

QString TextJobsAsText(const std::vector<rdprint::TextJob>& jobs) {
  QStringList texts;
  for (const rdprint::TextJob& job : jobs) texts << job.lines.join(u'\n') + u'\n';
  // Jobs with lines ["a","b"] and ["c"] give "a\nb\n\fc\n".
  return texts.join(u'\f');
}

}  // namespace host
