/*
 * Appends each report to one output file, with the separator before every report except the first.
 */
#include "platform/rdprint/ReportFile.h"

namespace rdprint {

ReportFile::ReportFile(QString path, QByteArray separator) : file_(std::move(path)), separator_(std::move(separator)) {}

void ReportFile::Write(const QByteArray& report) {
  file_.Append(first_ ? report : separator_ + report);
  first_ = false;
}

}  // namespace rdprint
