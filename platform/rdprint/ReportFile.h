#pragma once
// A file that receives the reports of one run: the first replaces what the file held, the later ones
// follow it after a separator.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace rdprint {

class ReportFile {
 public:
  ReportFile(QString path, QByteArray separator);
  ~ReportFile();
  // Each report is on disk when this returns.
  void Write(const QByteArray& report);

 private:
  QString path_;
  QByteArray separator_;
  std::unique_ptr<QFile> file_;  // kept open from the first report on: a print writes one per document
};

}  // namespace rdprint
