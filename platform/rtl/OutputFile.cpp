#include "platform/rtl/OutputFile.h"

#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace rtl {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
}

[[noreturn]] void Fail(const QString& path, int error) { Fail(path, QString::fromLocal8Bit(std::strerror(error))); }

// What a path leads to once its symbolic links are followed: the last path and what stands there.
struct Destination {
  QString path;
  std::optional<struct stat> status;  // none: nothing stands there yet

  bool IsStream() const { return status && !S_ISREG(status->st_mode) && !S_ISDIR(status->st_mode); }
};

Destination Follow(const QString& path) {
  constexpr int kMaxLinks = 40;
  QString at = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat status {};
    if (::lstat(QFile::encodeName(at).constData(), &status) != 0) {
      if (errno == ENOENT) return {at, std::nullopt};
      Fail(path, errno);
    }
    if (!S_ISLNK(status.st_mode)) {
      if (S_ISDIR(status.st_mode)) Fail(path, EISDIR);
      return {at, status};
    }
    QByteArray target(status.st_size > 0 ? status.st_size + 1 : 4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(at).constData(), target.data(), target.size());
    if (length < 0) Fail(path, errno);
    target.truncate(length);
    const QString next = QFile::decodeName(target);
    at = next.startsWith(u'/') ? next : QFileInfo(at).path() + u'/' + next;
  }
  Fail(path, ELOOP);
}

// 0, or the error that stopped the bytes short.
int WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, at, size_t(left));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    at += written;
    left -= written;
  }
  return 0;
}

// A device or a pipe, opened as it stands: nothing is created, truncated or removed.
int OpenStream(const QString& path, const Destination& to) {
  const int fd = ::open(QFile::encodeName(to.path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  return fd;
}

void Send(const QString& path, int fd, const QByteArray& bytes) {
  int error = WriteAll(fd, bytes);
  // A pipe or a character device keeps nothing to sync; a block device does.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  if (error != 0) Fail(path, error);
}

// A temporary file beside `to`, created with the permissions a new file gets (or those of the file it
// replaces); its name and descriptor.
std::pair<QByteArray, int> CreateBeside(const QString& path, const Destination& to) {
  const QString base = to.path + QStringLiteral(".incompleto.");
  for (;;) {
    QString name = base;
    for (int i = 0; i < 6; ++i) name += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    const QByteArray encoded = QFile::encodeName(name);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {encoded, fd};
    if (errno != EEXIST) Fail(path, errno);
  }
}

// A temporary file beside `to` with the permissions and, where it may, the owner of the file it replaces;
// 0 or the error that refused them, with the file left to the caller.
int TakeOver(int fd, const Destination& to) {
  if (!to.status) return 0;
  if (::fchmod(fd, to.status->st_mode & 07777) != 0) return errno;
  // Only a privileged writer can keep the owner; any other makes the new file its own.
  if (::fchown(fd, to.status->st_uid, to.status->st_gid) != 0 && errno != EPERM) return errno;
  return 0;
}

// Syncs the temporary file and renames it over `to`, the folder synced too; a failure removes it.
void SyncAndRename(const QString& path, const Destination& to, const QByteArray& temporary, int fd, int error) {
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(to.path).constData()) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    ::unlink(temporary.constData());
    Fail(path, error);
  }
  // The rename lasts once the folder is synced too.
  const int folder =
      ::open(QFile::encodeName(QFileInfo(to.path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

// Writes the whole of `bytes` into a temporary file beside `to` and renames it over `to`; returns the
// file, open for what follows.
int WriteRegular(const QString& path, const Destination& to, const QByteArray& bytes) {
  const auto [temporary, fd] = CreateBeside(path, to);
  int error = TakeOver(fd, to);
  if (error == 0) error = WriteAll(fd, bytes);
  SyncAndRename(path, to, temporary, fd, error);
  return fd;
}

// Adds `bytes` after the first `length` bytes of the file and syncs them; a failure cuts them off again.
void AddTo(const QString& path, int fd, qint64& length, const QByteArray& bytes) {
  int error = ::lseek(fd, off_t(length), SEEK_SET) < 0 ? errno : WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    if (::ftruncate(fd, off_t(length)) == 0) ::fsync(fd);
    Fail(path, error);
  }
  length += bytes.size();
}

}  // namespace

TOutputFile::TOutputFile(QString path, bool continuesFile) : path_(std::move(path)), continuesFile_(continuesFile) {}

TOutputFile::~TOutputFile() {
  if (file_ >= 0) ::close(file_);  // each piece was synced as it came: nothing is left to write
  if (staged_ >= 0) {
    ::close(staged_);
    ::unlink(stagedName_.constData());
  }
}

bool TOutputFile::IsStream() const { return file_ >= 0 ? stream_ : Follow(path_).IsStream(); }

bool TOutputFile::SentToStream(const QByteArray& piece) {
  if (file_ < 0) {
    const Destination to = Follow(path_);
    if (!to.IsStream()) return false;
    file_ = OpenStream(path_, to);
    stream_ = true;
  }
  if (!stream_) return false;
  Send(path_, file_, piece);
  return true;
}

void TOutputFile::Append(const QByteArray& piece) {
  if (SentToStream(piece)) return;
  if (file_ >= 0) {
    AddTo(path_, file_, length_, piece);
    return;
  }
  const Destination to = Follow(path_);
  if (continuesFile_ && to.status) {
    const int fd = ::open(QFile::encodeName(to.path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) Fail(path_, errno);
    qint64 length = to.status->st_size;
    try {
      AddTo(path_, fd, length, piece);
    } catch (...) {
      ::close(fd);
      throw;
    }
    file_ = fd;
    length_ = length;
    return;
  }
  file_ = WriteRegular(path_, to, piece);
  length_ = piece.size();
}

void TOutputFile::Replace(const QByteArray& whole) {
  if (SentToStream(whole)) return;
  const int fd = WriteRegular(path_, Follow(path_), whole);
  if (file_ >= 0) ::close(file_);
  file_ = fd;
  length_ = whole.size();
}

void TOutputFile::Stage(const QByteArray& part) {
  if (!stageFailure_.isEmpty()) throw Exception(stageFailure_);
  try {
    if (SentToStream(part)) return;
    if (staged_ < 0) {
      const Destination to = Follow(path_);
      auto [temporary, fd] = CreateBeside(path_, to);
      staged_ = fd;
      stagedName_ = temporary;
      if (const int error = TakeOver(fd, to)) Fail(path_, error);
    }
    if (const int error = WriteAll(staged_, part)) Fail(path_, error);
  } catch (const Exception& e) {
    stageFailure_ = e.Message();
    throw;
  }
}

void TOutputFile::Commit() {
  if (!stageFailure_.isEmpty()) throw Exception(stageFailure_);
  if (staged_ < 0) return;
  const int fd = std::exchange(staged_, -1);
  try {
    SyncAndRename(path_, Follow(path_), std::exchange(stagedName_, {}), fd, 0);
  } catch (const Exception& e) {
    stageFailure_ = e.Message();
    throw;
  }
  ::close(fd);
}

void WriteOutputFile(const QString& path, const QByteArray& bytes) { TOutputFile(path).Replace(bytes); }

}  // namespace rtl
