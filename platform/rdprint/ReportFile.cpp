#include "platform/rdprint/ReportFile.h"

#include "platform/rtl/Exceptions.h"

namespace rdprint {

ReportFile::ReportFile(QString path, QByteArray separator) : path_(std::move(path)), separator_(std::move(separator)) {}

ReportFile::~ReportFile() = default;

void ReportFile::Write(const QByteArray& report) {
  const bool first = !file_;
  if (first) {
    file_ = std::make_unique<QFile>(path_);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      const QString error = file_->errorString();
      file_.reset();
      throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, error));
    }
  }
  // Both parts go out in the one flush: the report is not copied behind its separator.
  const bool written = (first || file_->write(separator_) == separator_.size()) && file_->write(report) == report.size();
  if (!written || !file_->flush()) {
    const QString error = file_->errorString();
    if (first) file_.reset();  // the next report replaces the file again
    throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, error));
  }
}

}  // namespace rdprint
