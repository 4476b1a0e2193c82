#pragma once
// The report as cells, one placement a line: page, line, column, styles, text, the name of the form's cell
// that placed it (empty for a text placed outside a cell), separated by tabs. The name comes last so that
// a reader of the first five fields reads the dump as before. Pages count from 1; styles are the
// attribute bits plus the bit of the pitch in force. Tabs, line breaks and backslashes inside a text are
// written as \t, \n, \r and \\ so that a line stays a cell.
#include "platform/rdprint/ReportFile.h"
#include "platform/rdprint/Sink.h"

#include <QString>

namespace rdprint {

QString CellDump(const Document& document);
// The same as UTF-8, written as bytes: the sink writes a report per document.
QByteArray CellDumpUtf8(const Document& document);
// The same bytes a few pages at a time, as a file takes them; `document` must outlive the parts.
rtl::TOutputFile::Parts CellDumpParts(const Document& document);

// Appends each report's cells to a file, reports separated by an empty line.
class CellDumpSink : public Sink {
 public:
  explicit CellDumpSink(QString path) : file_(std::move(path), "\n") {}
  void Write(const Document& document) override { file_.Write(CellDumpUtf8(document)); }

 private:
  ReportFile file_;
};

}  // namespace rdprint
