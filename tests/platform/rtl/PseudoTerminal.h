#pragma once
// A pseudo-terminal: a character device any user can make, standing for a printer's device. The
// terminal side is raw (bytes pass unchanged); what is written to it is read back from the other side.
#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class PseudoTerminal {
 public:
  PseudoTerminal() {
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ < 0 || ::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0) return;
    path_ = QString::fromLocal8Bit(::ptsname(controller_));
    // Held open so that the other side reads what came even after every writer closed.
    device_ = ::open(::ptsname(controller_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    struct termios raw {};
    if (device_ < 0 || ::tcgetattr(device_, &raw) != 0) return;
    ::cfmakeraw(&raw);
    if (::tcsetattr(device_, TCSANOW, &raw) != 0) path_.clear();
  }
  ~PseudoTerminal() {
    if (device_ >= 0) ::close(device_);
    if (controller_ >= 0) ::close(controller_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The device's path (/dev/pts/N); empty when none could be made.
  const QString& Path() const { return path_; }
  // What was written to the device: `size` bytes, or what came before a second passed with nothing.
  QByteArray Read(qsizetype size) const {
    QByteArray bytes;
    char buffer[4096];
    struct pollfd ready {
      controller_, POLLIN, 0
    };
    while (bytes.size() < size && ::poll(&ready, 1, 1000) > 0) {
      const ssize_t n = ::read(controller_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, n);
    }
    return bytes;
  }

 private:
  int controller_ = -1;
  int device_ = -1;
  QString path_;
};
