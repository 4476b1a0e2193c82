#include "host/Outputs.h"

#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Escp.h"
#include "platform/rdprint/Pdf.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/rdprint/TextGrid.h"
#include "platform/rtl/Exceptions.h"

namespace host {

Outputs::Outputs(OutputFiles files) : recorder_(files), redirect_(recorder_) {}

void Outputs::File::Add(const QByteArray& piece, const QByteArray& separator) {
  output.Append(written ? separator + piece : piece);
  written = true;
}

Outputs::Recorder::Recorder(const OutputFiles& files) : printer_(files.printer) {
  for (auto [file, path] : {std::pair{&cells_, files.cells}, std::pair{&text_, files.text}, std::pair{&pdf_, files.pdf},
                            std::pair{&escp_, files.escp}})
    if (!path.isEmpty()) file->emplace(path);
}

void Outputs::Recorder::Write(const rdprint::Document& document) { Take(rdprint::Document(document)); }

void Outputs::Recorder::Take(rdprint::Document&& document) {
  if (!printer_.isEmpty()) rdprint::PrinterSink(printer_).Write(document);
  const bool pdfFile = pdf_ && !pdf_->output.IsStream();
  if (pdfFile) {
    // A PDF file holds one document: written anew with every report of the call.
    std::vector<rdprint::Document> all = forPdf_;
    all.push_back(document);
    pdf_->output.Replace(rdprint::PdfBytes(Joined(all)));
  } else if (pdf_) {
    pdf_->output.Append(rdprint::PdfBytes(document));
  }
  if (cells_) cells_->Add(rdprint::CellDumpUtf8(document), "\n");
  if (text_) text_->Add(PagesAsText({document}).toUtf8(), "\f");
  if (escp_) escp_->Add(rdprint::EscpBytes(document), {});
  if (pdfFile) forPdf_.push_back(std::move(document));
  ++accepted;
}

bool Outputs::Recorder::WriteText(const rdprint::TextJob& job) {
  if (!text_ && !escp_)
    throw rtl::Exception(
        QStringLiteral("the print went to the printer as plain text, which only --text and "
                       "--escp can write"));
  if (text_) text_->Add(TextJobsAsText({job}).toUtf8(), "\f");
  if (escp_) escp_->Add(job.bytes, {});
  return true;
}

QString PagesAsText(const std::vector<rdprint::Document>& reports) {
  QString text;
  bool first = true;
  for (const rdprint::Document& d : reports)
    for (const QStringList& page : rdprint::TextGrid(d)) {
      if (!first) text += u'\f';
      first = false;
      for (QString row : page) {
        while (row.endsWith(u' ')) row.chop(1);
        text += row + u'\n';
      }
    }
  return text;
}

rdprint::Document Joined(const std::vector<rdprint::Document>& reports) {
  rdprint::Document all;
  if (reports.empty()) return all;
  all = reports.front();
  for (std::size_t i = 1; i < reports.size(); ++i) {
    const rdprint::Document& d = reports[i];
    if (d.lines != all.lines || d.columns != all.columns || d.lpp != all.lpp || d.defaultPitch != all.defaultPitch)
      throw rtl::Exception(QStringLiteral("the reports have different page sizes and cannot share one file"));
    all.pages.insert(all.pages.end(), d.pages.begin(), d.pages.end());
  }
  return all;
}

QString TextJobsAsText(const std::vector<rdprint::TextJob>& jobs) {
  QStringList texts;
  for (const rdprint::TextJob& job : jobs) texts << job.lines.join(u'\n') + u'\n';
  return texts.join(u'\f');
}

}  // namespace host
