/*
 * Runs a private Xvfb X server for the test program and points Qt at it. The Xvfb object is a
 * function-local static of StartPrivateDisplay, so the server starts on the first call only and
 * its destructor stops it when the program ends. Its constructor forks the server, waits for the
 * display number the server writes to a pipe, and sets DISPLAY and QT_QPA_PLATFORM before the
 * application is made. A failure is kept as text and returned by every later call instead of
 * starting again.
 */
#include "tests/interactive_forms/PrivateDisplay.h"

#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Xvfb {
 public:
  Xvfb() {
    // A missing program is reported apart from other failures, so callers can tell a missing
    // package from a server that did not start.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
      installed_ = false;
      why_ = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
      return;
    }
    // The server writes through tubo[1] and this process reads tubo[0].
    int tubo[2];
    if (pipe(tubo) != 0) {
      why_ = QStringLiteral("no pipe for Xvfb");
      return;
    }
    // The server writes the display number it chose to the pipe once it accepts connections.
    const QByteArray path = program.toLocal8Bit(), fd = QByteArray::number(tubo[1]),
                     log = log_.filePath(QStringLiteral("xvfb.log")).toLocal8Bit();
    const char* argv[] = {path.constData(), "-displayfd", fd.constData(), "-screen",  "0",
                          "1280x1024x24",   "-nolisten",  "tcp",          "-noreset", nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      // The server ends with the test program, also one killed before it could stop it.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      // The child keeps only the write end, which Xvfb inherits and learns by number through
      // -displayfd.
      close(tubo[0]);
      const int nada = open("/dev/null", O_WRONLY),
                registro = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // Standard output is discarded and standard error goes to xvfb.log, so a failed start can be
      // explained.
      dup2(nada, 1);
      dup2(registro, 2);
      execv(path.constData(), const_cast<char**>(argv));
      // Reached only if execv fails; _exit leaves the child without running the parent's exit
      // handlers or destructors.
      _exit(127);
    }
    // The parent closes its write end, so a server that dies makes read return end of file instead
    // of leaving the loop to wait for the timeout.
    close(tubo[1]);
    if (pid_ < 0) {
      close(tubo[0]);
      why_ = QStringLiteral("Xvfb could not be started");
      return;
    }
    QByteArray number;
    pollfd ready{tubo[0], POLLIN, 0};
    // Reads one byte at a time up to the newline after the number; each byte may wait up to 20
    // seconds, and a timeout, end of file or error ends the loop with c not a newline.
    char c = 0;
    while (poll(&ready, 1, 20000) == 1 && read(tubo[0], &c, 1) == 1 && c != '\n') number += c;
    close(tubo[0]);
    // Without a newline-terminated number, the server's log text becomes the reason and the server
    // is stopped.
    if (c != '\n' || number.isEmpty()) {
      QFile messages(log_.filePath(QStringLiteral("xvfb.log")));
      messages.open(QIODevice::ReadOnly);
      why_ = QStringLiteral("Xvfb did not start: %1").arg(QString::fromLocal8Bit(messages.readAll()).trimmed());
      Stop();
      return;
    }
    // Set before the application is made, so Qt connects to the private display through xcb.
    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  ~Xvfb() { Stop(); }

  bool Installed() const { return installed_; }
  const QString& Why() const { return why_; }

 private:
  // pid_ of -1 marks that no server is running, so Stop does nothing after a failed start or a
  // previous Stop.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  QTemporaryDir log_;
  pid_t pid_ = -1;
  bool installed_ = true;
  QString why_;
};

}  // namespace

QString StartPrivateDisplay(bool& installed) {
  static Xvfb server;
  installed = server.Installed();
  if (!server.Why().isEmpty()) return server.Why();
  // An application made earlier without a display cannot move to this one, so that case is
  // refused.
  if (QCoreApplication::instance() && !ui::HasDisplay())
    return QStringLiteral("the application was made before the display");
  ui::EnsureQApplication();
  return {};
}
