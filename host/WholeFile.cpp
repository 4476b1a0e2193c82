#include "host/WholeFile.h"

#include "platform/rtl/Exceptions.h"

#include <QFileInfo>
#include <QSaveFile>

namespace host {

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo info(path);
  // A directory, a device or a pipe is left alone, also behind a symbolic link.
  if (info.exists() && !info.isFile())
    throw rtl::Exception(QStringLiteral("cannot write %1: it is not a regular file").arg(path));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw rtl::Exception(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace host
