#pragma once
// A tiny tmpfs of the test's own, mounted in a mount namespace private to the test's process (and the
// programs it starts), so that a full disk, a device node or a pipe never touches the machine's own.
// The tests run as root.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>
#include <cerrno>
#include <cstring>

class PrivateDisk {
 public:
  // `size` as tmpfs takes it ("4k": one page). Error() says why the disk could not be made.
  explicit PrivateDisk(const char* size = "4k") {
    static const QString entered = [] {
      if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("unshare: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("private mounts: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      return QString();
    }();
    error_ = entered;
    if (error_.isEmpty() && ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                                    (QByteArray("mode=0755,size=") + size).constData()) != 0)
      error_ = QStringLiteral("tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    mounted_ = error_.isEmpty();
  }
  ~PrivateDisk() {
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
  }
  PrivateDisk(const PrivateDisk&) = delete;
  PrivateDisk& operator=(const PrivateDisk&) = delete;

  const QString& Error() const { return error_; }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  // Every name in the disk's folder.
  QStringList Names() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  }
  // Fills the disk to its last byte: any further write fails with ENOSPC.
  bool Fill() const {
    QFile filler(Path(QStringLiteral("cheio")));
    if (!filler.open(QIODevice::WriteOnly)) return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return true;
  }

 private:
  QTemporaryDir folder_;
  QString error_;
  bool mounted_ = false;
};
