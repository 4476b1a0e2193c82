/*
 * Wraps a POSIX file descriptor for a temporary file made by mkstemp and unlinked at once, so the
 * file disappears when the descriptor is closed. Write and Read loop until the whole size has
 * moved, retrying on EINTR, and any failure throws EDatabaseError through Fails with the system's
 * message.
 */
#include "platform/db/sqlite/ScratchFile.h"

#include "platform/db/DatabaseError.h"

#include <unistd.h>
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace db {

namespace {

[[noreturn]] void Fails(const char* what, int error) {
  throw EDatabaseError(QStringLiteral("cannot %1 the temporary file of a query's rows: %2")
                           .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace

ScratchFile::ScratchFile() {
  QByteArray path = QDir(QDir::tempPath()).filePath(QStringLiteral("talvo-rows-XXXXXX")).toLocal8Bit();
  fd_ = mkstemp(path.data());
  if (fd_ < 0) Fails("create", errno);
  unlink(path.constData());
}

ScratchFile::~ScratchFile() { close(fd_); }

void ScratchFile::Write(const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so it is reported as ENOSPC.
    if (n <= 0) Fails("write", n < 0 ? errno : ENOSPC);
    p += n;
    size -= std::size_t(n);
  }
}

void ScratchFile::Rewind() {
  if (lseek(fd_, 0, SEEK_SET) != 0) Fails("read", errno);
}

void ScratchFile::Read(void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    // A read of zero bytes means the file ended before `size` bytes, and it is reported as EIO.
    if (n <= 0) Fails("read", n < 0 ? errno : EIO);
    p += n;
    size -= std::size_t(n);
  }
}

}  // namespace db
