#pragma once
// A file that receives the reports of one run: the first replaces what the file held, the later ones
// follow it after a separator. The file holds whole reports only (platform/rtl/OutputFile.h).
#include "platform/rtl/OutputFile.h"

#include <QByteArray>
#include <QString>

namespace rdprint {

class ReportFile {
 public:
  ReportFile(QString path, QByteArray separator);
  // Each report is on disk when this returns.
  void Write(const QByteArray& report);

 private:
  rtl::TOutputFile file_;
  QByteArray separator_;
  bool first_ = true;
};

}  // namespace rdprint
