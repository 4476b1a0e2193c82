#pragma once
// A print spooler (cupsd) of the test's own: its configuration, socket, spool and logs in a temporary
// folder, listening on a Unix socket only, run by whoever runs the test. Each queue's backend writes
// every job it prints to a file of the queue's folder (`job-N`, with its copies and options beside it in
// `job-N.options`), so a test reads what the queue received. While it lives, CUPS_SERVER points every
// client of the process and of its children at it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

class PrivateSpooler {
 public:
  PrivateSpooler() : folder_(QStringLiteral("/tmp/spool-XXXXXX")) {
    // The socket's path must fit a Unix address (108 bytes): the folder is made right under /tmp.
    const QString daemon = QStringLiteral("/usr/sbin/cupsd");
    if (!QFileInfo(daemon).isExecutable() || Tool(QStringLiteral("lpadmin")).isEmpty()) {
      error_ = QStringLiteral("the print spooler (cupsd, lpadmin) is not installed");
      return;
    }
    if (!folder_.isValid()) {
      error_ = QStringLiteral("cannot make a folder for the spooler: ") + folder_.errorString();
      return;
    }
    const QDir root(folder_.path());
    for (const char* sub :
         {"conf", "spool", "tmp", "cache", "state", "log", "bin/backend", "bin/filter", "bin/daemon", "jobs"})
      root.mkpath(QString::fromLatin1(sub));
    // The daemon starts its backends through its own launcher.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon/cups-exec"), Path("bin/daemon/cups-exec"));
    // Owner-only: run as root, the daemon runs such a backend as root too, which can write the folder.
    Write("bin/backend/tofile",
          "#!/bin/sh\n"
          "[ $# -eq 0 ] && { echo 'direct tofile \"Unknown\" \"Each job to a file\"'; exit 0; }\n"
          "out=\"${DEVICE_URI#tofile:}\"\n"
          "printf 'copies=%s %s\\n' \"$4\" \"$5\" > \"$out/job-$1.options\"\n"
          "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out/.job-$1\" && mv \"$out/.job-$1\" \"$out/job-$1\"\n",
          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Write("conf/cupsd.conf", QStringLiteral("Listen %1\nBrowsing Off\nWebInterface No\nLogLevel info\n"
                                            "DefaultAuthType None\n<Policy default>\n<Limit All>\n"
                                            "Order deny,allow\nAllow all\n</Limit>\n</Policy>\n")
                                 .arg(Socket())
                                 .toUtf8());
    Write("conf/cups-files.conf", QStringLiteral("ServerRoot %1/conf\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                                                 "RequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                                                 "StateDir %1/state\nErrorLog %1/log/error_log\n"
                                                 "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                                 "Printcap %1/printcap\n")
                                      .arg(folder_.path())
                                      .toUtf8());
    previous_ = qgetenv("CUPS_SERVER");
    hadPrevious_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    qputenv("CUPS_SERVER", Socket().toUtf8());
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    daemon_.start(daemon, {QStringLiteral("-f"), QStringLiteral("-c"), Path("conf/cupsd.conf"), QStringLiteral("-s"),
                           Path("conf/cups-files.conf")});
    if (!daemon_.waitForStarted(10000)) {
      error_ = QStringLiteral("cupsd does not start: ") + daemon_.errorString();
      return;
    }
    // Up once it answers on its socket.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(Socket()) || !Client({QStringLiteral("lpstat"), QStringLiteral("-r")}).isEmpty() ||
           !Said().contains(QStringLiteral("scheduler is running"))) {
      if (!Running() || waited.elapsed() > 15000) {
        error_ = QStringLiteral("cupsd did not come up: %1 %2").arg(QString::fromLocal8Bit(daemon_.readAll()), Log());
        return;
      }
      QThread::msleep(50);
    }
  }

  ~PrivateSpooler() {
    Stop();
    if (hadPrevious_)
      qputenv("CUPS_SERVER", previous_);
    else
      qunsetenv("CUPS_SERVER");
  }
  PrivateSpooler(const PrivateSpooler&) = delete;
  PrivateSpooler& operator=(const PrivateSpooler&) = delete;

  // Why the spooler cannot run here; empty when it runs.
  const QString& Error() const { return error_; }
  QString Socket() const { return Path("cups.sock"); }

  // A queue without a driver: each job reaches its backend as it was sent. An error text on failure.
  QString AddQueue(const QString& name) {
    QDir().mkpath(Path("jobs/" + name));
    return Client({QStringLiteral("lpadmin"), QStringLiteral("-p"), name, QStringLiteral("-v"),
                   QStringLiteral("tofile:") + Path("jobs/" + name), QStringLiteral("-E")});
  }

  // Runs a client of the spooler (lpadmin, cupsreject, cupsdisable, lpstat ...): its output when it
  // failed, else empty.
  QString Client(const QStringList& command) {
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(Tool(command.first()), command.mid(1));
    if (!client.waitForFinished(20000)) {
      client.kill();
      client.waitForFinished();
      return command.join(u' ') + QStringLiteral(": did not end");
    }
    const QString said = QString::fromLocal8Bit(client.readAll());
    last_ = said;
    if (client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0) return {};
    return command.join(u' ') + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("failed") : said);
  }
  // What the last client wrote.
  const QString& Said() const { return last_; }

  // The jobs the queue's backend has written, by job number, waiting up to `count` of them for a while.
  QStringList Jobs(const QString& queue, int count = 1) const {
    QElapsedTimer waited;
    waited.start();
    QStringList jobs;
    do {
      jobs = QDir(Path("jobs/" + queue)).entryList({QStringLiteral("job-*")}, QDir::Files, QDir::Name);
      jobs = jobs.filter(QRegularExpression(QStringLiteral("^job-\\d+$")));
      if (jobs.size() >= count) break;
      QThread::msleep(50);
    } while (waited.elapsed() < 15000);
    for (QString& job : jobs) job = Path("jobs/" + queue + "/" + job);
    return jobs;
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The jobs the spooler knows (`lpstat -W all -o`, or `-W not-completed` for those it holds), one line
  // each, as "QUEUE-N USER SIZE DATE"; what lpstat said when it failed.
  QStringList Known(const QString& which = QStringLiteral("all")) {
    const QString failed = Client({QStringLiteral("lpstat"), QStringLiteral("-W"), which, QStringLiteral("-o")});
    return failed.isEmpty() ? Said().split(u'\n', Qt::SkipEmptyParts) : QStringList{failed};
  }

  // The daemon's log, for a failure's message.
  QString Log() const { return QString::fromLocal8Bit(Read(Path("log/error_log"))); }

  bool Running() const { return daemon_.state() == QProcess::Running; }
  void Stop() {
    if (!Running()) return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(15000)) {
      daemon_.kill();
      daemon_.waitForFinished();
    }
  }

 private:
  // A client's program: the administration commands live in the system folders, which a user's PATH
  // may leave out.
  static QString Tool(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty()
               ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : found;
  }
  QString Path(const QString& relative) const { return QDir(folder_.path()).filePath(relative); }
  void Write(const QString& relative, const QByteArray& text,
             QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
    QFile file(Path(relative));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) error_ = "cannot write " + relative;
    file.close();
    file.setPermissions(permissions);
  }

  QTemporaryDir folder_;
  QProcess daemon_;
  QString error_, last_;
  QByteArray previous_;
  bool hadPrevious_ = false;
};
