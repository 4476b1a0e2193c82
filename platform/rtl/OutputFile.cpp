#include "platform/rtl/OutputFile.h"

#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <optional>
#include <thread>
#include <utility>

namespace rtl {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
}

[[noreturn]] void Fail(const QString& path, int error) { Fail(path, QString::fromLocal8Bit(std::strerror(error))); }

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = other.release();
    }
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

bool IsStreamMode(mode_t mode) { return !S_ISREG(mode) && !S_ISDIR(mode); }

// What the path led to changed between two looks at it.
[[noreturn]] void Moved(const QString& path) { Fail(path, QStringLiteral("o arquivo mudou durante a gravação")); }

// The bytes written, and the error that stopped them short (0: none).
struct Written {
  qsizetype bytes = 0;
  int error = 0;
};

// Each piece goes out in one write where the system takes it whole, so that writers appending to one
// file never interleave inside a piece.
Written WriteAll(int fd, const QByteArray& bytes) {
  Written done;
  while (done.bytes < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done.bytes, size_t(bytes.size() - done.bytes));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      done.error = errno;
      break;
    }
    if (n == 0) {
      done.error = EIO;
      break;
    }
    done.bytes += n;
  }
  return done;
}

// Each part as it comes, in one write each, until the parts end or a write fails. Making a part fails
// only for want of memory: then the piece fails as a write would, so that no part of it stays.
Written WriteAll(int fd, const TOutputFile::Parts& piece) {
  Written done;
  try {
    for (QByteArray part = piece(); !part.isEmpty(); part = piece()) {
      const Written wrote = WriteAll(fd, part);
      done.bytes += wrote.bytes;
      done.error = wrote.error;
      if (done.error != 0) break;
    }
  } catch (const std::bad_alloc&) {
    done.error = ENOMEM;
  }
  return done;
}

// The piece whole, for a single write.
QByteArray Joined(const TOutputFile::Parts& piece) {
  QByteArray whole;
  for (QByteArray part = piece(); !part.isEmpty(); part = piece()) whole += part;
  return whole;
}

// How long a print waits for a program to read the pipe it writes to.
constexpr auto kPipeReaderWait = std::chrono::seconds(5);

// A device or a pipe, opened as it stands: nothing is created, truncated or removed. The open never
// blocks: a pipe nobody reads is waited for a bounded time, then refused.
int OpenStream(const QString& path) {
  const auto deadline = std::chrono::steady_clock::now() + kPipeReaderWait;
  for (;;) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
      struct stat status {};
      const int error = ::fstat(fd, &status) != 0 ? errno : 0;
      if (error != 0 || !IsStreamMode(status.st_mode)) {
        ::close(fd);
        if (error != 0) Fail(path, error);
        Moved(path);
      }
      // Written as any device is: each write waits for the device to take it.
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return fd;
    }
    struct stat status {};
    const bool pipe =
        errno == ENXIO && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    if (!pipe) Fail(path, errno);
    if (std::chrono::steady_clock::now() >= deadline)
      Fail(path, QStringLiteral("nenhum programa lê o pipe (%1 segundos de espera)")
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(kPipeReaderWait).count()));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void Send(const QString& path, int fd, const TOutputFile::Parts& piece) {
  int error = WriteAll(fd, piece).error;
  // A pipe or a character device keeps nothing to sync; a block device does.
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  if (error != 0) Fail(path, error);
}

// Where a regular file is replaced: the folder that holds the file the path reached (the kernel
// following its links, by its own rules), its name there, and what it is (none: nothing there yet).
struct Place {
  Fd folder;
  QByteArray name;
  std::optional<struct stat> status;
  bool created = false;  // the file was made empty by following a link to nothing, to learn its place
};

// A folder to make and rename files in; one the writer may not list is still used, left unsynced.
Fd OpenFolder(const QString& path, const QByteArray& folder) {
  Fd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 && errno == EACCES) fd = Fd(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) Fail(path, errno);
  return fd;
}

// The folder of `file` and its name there, checked to still be `status`.
void Locate(const QString& path, int file, const struct stat& status, Place& place) {
  QByteArray real(4096, '\0');
  const QByteArray link = QByteArray("/proc/self/fd/") + QByteArray::number(file);
  const ssize_t length = ::readlink(link.constData(), real.data(), real.size());
  if (length < 0) Fail(path, errno);
  real.truncate(length);
  const qsizetype slash = real.lastIndexOf('/');
  place.name = real.mid(slash + 1);
  const QByteArray folder = slash > 0 ? real.left(slash) : QByteArray("/");
  place.folder = OpenFolder(path, folder);
  struct stat there {};
  if (::fstatat(place.folder.get(), place.name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
      there.st_dev != status.st_dev || there.st_ino != status.st_ino)
    Moved(path);
}

Place PlaceOf(const QString& path) {
  const QByteArray encoded = QFile::encodeName(path);
  Place place;
  Fd file(::open(encoded.constData(), O_PATH | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno != ENOENT) Fail(path, errno);
    struct stat link {};
    if (::lstat(encoded.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
      // Nothing stands at the path: the file is made in the folder the path names.
      place.folder = OpenFolder(path, QFile::encodeName(QFileInfo(path).path()));
      place.name = QFile::encodeName(QFileInfo(path).fileName());
      if (place.name.isEmpty()) Fail(path, EISDIR);
      return place;
    }
    // A link to nothing yet: following it to make the file is the kernel's to allow.
    file = Fd(::open(encoded.constData(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.get() < 0) Fail(path, errno);
    place.created = true;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) Fail(path, errno);
  if (S_ISDIR(status.st_mode)) Fail(path, EISDIR);
  if (IsStreamMode(status.st_mode)) Moved(path);
  Locate(path, file.get(), status, place);
  if (!place.created) place.status = status;
  return place;
}

// A temporary file beside the place, created with the permissions a new file gets; its name and descriptor.
std::pair<QByteArray, int> CreateBeside(const QString& path, const Place& place) {
  const QByteArray base = place.name + ".incompleto.";
  for (;;) {
    QByteArray name = base;
    for (int i = 0; i < 6; ++i) name += char('a' + QRandomGenerator::global()->bounded(26));
    const int fd = ::openat(place.folder.get(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {name, fd};
    if (errno != EEXIST) Fail(path, errno);
  }
}

// The temporary file takes the permissions and, where it may, the owner of the file it replaces; 0 or
// the error that refused them, with the file left to the caller.
int TakeOver(int fd, const Place& place) {
  if (!place.status) return 0;
  if (::fchmod(fd, place.status->st_mode & 07777) != 0) return errno;
  // Only a privileged writer can keep the owner; any other makes the new file its own.
  if (::fchown(fd, place.status->st_uid, place.status->st_gid) != 0 && errno != EPERM) return errno;
  return 0;
}

// Syncs the temporary file and renames it over the place, the folder synced too; a failure removes it.
void SyncAndRename(const QString& path, const Place& place, const QByteArray& temporary, int fd, int error) {
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  const int folder = place.folder.get();
  if (error == 0 && ::renameat(folder, temporary.constData(), folder, place.name.constData()) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    ::unlinkat(folder, temporary.constData(), 0);
    // The empty file made to learn where the link leads goes too.
    if (place.created) ::unlinkat(folder, place.name.constData(), 0);
    Fail(path, error);
  }
  // The rename lasts once the folder is synced too.
  ::fsync(folder);
}

// Writes the whole piece into a temporary file beside what the path leads to and renames it over that;
// returns the file, open for what follows, and sets `length` to what it holds.
int WriteRegular(const QString& path, const TOutputFile::Parts& piece, qint64& length) {
  const Place place = PlaceOf(path);
  const auto [temporary, fd] = CreateBeside(path, place);
  int error = TakeOver(fd, place);
  Written done;
  if (error == 0) done = WriteAll(fd, piece);
  if (error == 0) error = done.error;
  SyncAndRename(path, place, temporary, fd, error);
  length = done.bytes;
  return fd;
}

// Adds the piece after the first `length` bytes of the file and syncs them; a failure cuts them off again.
void AddTo(const QString& path, int fd, qint64& length, const TOutputFile::Parts& piece) {
  Written done;
  if (::lseek(fd, off_t(length), SEEK_SET) < 0)
    done.error = errno;
  else
    done = WriteAll(fd, piece);
  int error = done.error;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    if (::ftruncate(fd, off_t(length)) == 0) ::fsync(fd);
    Fail(path, error);
  }
  length += done.bytes;
}

// Adds `bytes` at the end of a file that other writers may add to at the same time: appended as one
// piece, under the lock that writers through this class hold for each piece. A piece that fails is cut
// off only while the file ends with it, so that no other writer's bytes are ever cut.
void AppendTo(const QString& path, int fd, const QByteArray& bytes) {
  // Where the file system keeps no locks, the single O_APPEND write still keeps pieces whole, and a
  // failed piece stays: cutting it off could cut another writer's bytes.
  int locked;
  while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
  }
  struct stat before {};
  const off_t start = ::fstat(fd, &before) == 0 ? before.st_size : -1;
  const Written done = WriteAll(fd, bytes);
  int error = done.error;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0 && locked == 0 && start >= 0) {
    struct stat after {};
    if (::fstat(fd, &after) == 0 && after.st_size == start + off_t(done.bytes) && ::ftruncate(fd, start) == 0)
      ::fsync(fd);
  }
  if (locked == 0) ::flock(fd, LOCK_UN);
  if (error != 0) Fail(path, error);
}

}  // namespace

// Where a staged output is renamed at its commit.
namespace detail {
struct OutputPlace {
  Place place;
};
}  // namespace detail

TOutputFile::TOutputFile(QString path, bool continuesFile) : path_(std::move(path)), continuesFile_(continuesFile) {}

TOutputFile::~TOutputFile() {
  if (file_ >= 0) ::close(file_);  // each piece was synced as it came: nothing is left to write
  if (staged_ >= 0) {
    // Never committed: the temporary file goes, and the empty file made to learn where a link leads.
    ::close(staged_);
    const Place& place = stagedPlace_->place;
    ::unlinkat(place.folder.get(), stagedName_.constData(), 0);
    if (place.created) ::unlinkat(place.folder.get(), place.name.constData(), 0);
  }
}

bool TOutputFile::IsStream() const {
  if (file_ >= 0) return stream_;
  struct stat status {};
  return ::stat(QFile::encodeName(path_).constData(), &status) == 0 && IsStreamMode(status.st_mode);
}

bool TOutputFile::SentToStream(const Parts& piece) {
  if (file_ < 0) {
    if (!IsStream()) return false;
    file_ = OpenStream(path_);
    stream_ = true;
  }
  if (!stream_) return false;
  Send(path_, file_, piece);
  return true;
}

void TOutputFile::Append(const QByteArray& piece) { Append(OnePart(piece)); }

void TOutputFile::Append(const Parts& piece) {
  if (SentToStream(piece)) return;
  if (file_ >= 0) {
    if (appends_)
      AppendTo(path_, file_, Joined(piece));
    else
      AddTo(path_, file_, length_, piece);
    return;
  }
  if (continuesFile_) {
    // Opened where the kernel's following of the path leads, made there when missing, never replaced:
    // other processes may be adding to it.
    Fd fd(::open(QFile::encodeName(path_).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666));
    if (fd.get() < 0) Fail(path_, errno);
    AppendTo(path_, fd.get(), Joined(piece));
    file_ = fd.release();
    appends_ = true;
    return;
  }
  file_ = WriteRegular(path_, piece, length_);
}

void TOutputFile::Replace(const QByteArray& whole) {
  if (SentToStream(OnePart(whole))) return;
  qint64 length = 0;
  const int fd = WriteRegular(path_, OnePart(whole), length);
  if (file_ >= 0) ::close(file_);
  file_ = fd;
  appends_ = false;
  length_ = length;
}

void TOutputFile::Stage(const QByteArray& part) {
  if (!stageFailure_.isEmpty()) throw Exception(stageFailure_);
  try {
    if (SentToStream(OnePart(part))) return;
    if (staged_ < 0) {
      auto place = std::make_unique<detail::OutputPlace>(detail::OutputPlace{PlaceOf(path_)});
      auto [temporary, fd] = CreateBeside(path_, place->place);
      staged_ = fd;
      stagedName_ = temporary;
      stagedPlace_ = std::move(place);
      if (const int error = TakeOver(fd, stagedPlace_->place)) Fail(path_, error);
    }
    if (const int error = WriteAll(staged_, part).error) Fail(path_, error);
  } catch (const Exception& e) {
    stageFailure_ = e.Message();
    throw;
  }
}

void TOutputFile::Commit() {
  if (!stageFailure_.isEmpty()) throw Exception(stageFailure_);
  if (staged_ < 0) return;
  const int fd = std::exchange(staged_, -1);
  const std::unique_ptr<detail::OutputPlace> staged = std::move(stagedPlace_);
  try {
    SyncAndRename(path_, staged->place, std::exchange(stagedName_, {}), fd, 0);
  } catch (const Exception& e) {
    stageFailure_ = e.Message();
    throw;
  }
  ::close(fd);
}

TOutputFile::Parts OnePart(const QByteArray& bytes) {
  return [&bytes, given = false]() mutable { return std::exchange(given, true) ? QByteArray() : bytes; };
}

void WriteOutputFile(const QString& path, const QByteArray& bytes) { TOutputFile(path).Replace(bytes); }

}  // namespace rtl
