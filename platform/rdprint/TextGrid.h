#pragma once
// Each page as rows of text `columns` characters wide, the page as shown laid onto them (what runs past
// the last column is cut). One row per line the page spans.
#include "platform/rdprint/ReportFile.h"
#include "platform/rdprint/Sink.h"

#include <QStringList>
#include <vector>

namespace rdprint {

std::vector<QStringList> TextGrid(const Document& document);

// Writes each report's grid to a file in UTF-8: a row a line, a form feed before each further page,
// reports separated by an empty line.
class TextGridSink : public Sink {
 public:
  explicit TextGridSink(QString path) : file_(std::move(path), "\n") {}
  void Write(const Document& document) override;

 private:
  ReportFile file_;
};

}  // namespace rdprint
