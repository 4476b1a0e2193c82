#include "platform/rdprint/ReportFile.h"

#include "platform/rtl/Exceptions.h"

#include <QFile>

namespace rdprint {

void ReportFile::Write(const QByteArray& report) {
  QFile file(path_);
  if (!file.open(QIODevice::WriteOnly | (first_ ? QIODevice::Truncate : QIODevice::Append)))
    throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
  const QByteArray bytes = first_ ? report : separator_ + report;
  if (file.write(bytes) != bytes.size())
    throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
  first_ = false;
}

}  // namespace rdprint
