/*
 * Keeps bytes in a temporary file that has no name once the constructor unlinks it, so only the
 * descriptor reaches it. Writes go at the end tracked in size_ and reads go at explicit offsets,
 * both through pwrite and pread, so no shared file position matters.
 */
#include "platform/rtl/ScratchFile.h"

#include "platform/rtl/Exceptions.h"

#include <unistd.h>
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace rtl {

ScratchFile::ScratchFile(QString holds, Raise raise) : holds_(std::move(holds)), raise_(raise) {
  QByteArray path = QDir(QDir::tempPath()).filePath(QStringLiteral("talvo-scratch-XXXXXX")).toLocal8Bit();
  fd_ = mkstemp(path.data());
  if (fd_ < 0) Fails("create", errno);
  // With its name gone, the file lasts only while fd_ stays open.
  unlink(path.constData());
}

ScratchFile::~ScratchFile() { close(fd_); }

void ScratchFile::Fails(const char* what, int error) const {
  const QString message = QStringLiteral("cannot %1 the temporary file of %2: %3")
                              .arg(QLatin1String(what), holds_, QString::fromLocal8Bit(std::strerror(error)));
  // If raise_ returns instead of throwing, the rtl::Exception below is thrown.
  if (raise_) raise_(message);
  throw Exception(message);
}

void ScratchFile::Write(const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = pwrite(fd_, p, size, off_t(size_));
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes is reported as ENOSPC, so the loop cannot spin without progress.
    if (n <= 0) Fails("write", n < 0 ? errno : ENOSPC);
    p += n;
    size -= std::size_t(n);
    size_ += n;
  }
}

void ScratchFile::Read(void* data, std::size_t size) {
  ReadAt(read_, data, size);
  read_ += qint64(size);
}

void ScratchFile::ReadAt(qint64 offset, void* data, std::size_t size) const {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = pread(fd_, p, size, off_t(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero from pread means the file ended before the bytes asked for.
    if (n <= 0) Fails("read", n < 0 ? errno : EIO);
    p += n;
    offset += n;
    size -= std::size_t(n);
  }
}

void ScratchFile::Truncate(qint64 size) {
  if (ftruncate(fd_, off_t(size)) != 0) Fails("write", errno);
  // Later writes start at this new end.
  size_ = size;
}

}  // namespace rtl
