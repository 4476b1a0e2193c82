#pragma once
// A file that receives the reports of one run: the first replaces what the file held, the later ones
// follow it after a separator.
#include <QByteArray>
#include <QString>

namespace rdprint {

class ReportFile {
 public:
  ReportFile(QString path, QByteArray separator) : path_(std::move(path)), separator_(std::move(separator)) {}
  void Write(const QByteArray& report);

 private:
  QString path_;
  QByteArray separator_;
  bool first_ = true;
};

}  // namespace rdprint
