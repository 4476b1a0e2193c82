#include "platform/rtl/OutputFile.h"

#include "platform/rtl/Exceptions.h"
#include "tests/platform/rtl/PrivateDisk.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

namespace rtl {
namespace {

QByteArray ReadOutput(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QString FailureOf(const std::function<void()>& write) {
  try {
    write();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("<no failure>");
}

QString ReasonOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What stands at the path, and where the output must then be found, whole.
TEST(OutputFile, ReachesWhatThePathLeadsToAndLeavesTheLinksInPlace) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("alvo.txt"));
  const struct {
    const char* name;
    std::function<QString()> prepare;  // returns the path handed to the output
  } cases[] = {
      {"nothing", [&] { return target; }},
      {"a regular file",
       [&] {
         PutFile(target, "old and longer content");
         return target;
       }},
      {"a link to a file",
       [&] {
         PutFile(target, "old");
         QFile::link(target, dir.filePath(QStringLiteral("link")));
         return dir.filePath(QStringLiteral("link"));
       }},
      {"a relative link to nothing yet",
       [&] {
         QFile::link(QStringLiteral("alvo.txt"), dir.filePath(QStringLiteral("link")));
         return dir.filePath(QStringLiteral("link"));
       }},
      {"a link to a link",
       [&] {
         PutFile(target, "old");
         QFile::link(target, dir.filePath(QStringLiteral("link1")));
         QFile::link(dir.filePath(QStringLiteral("link1")), dir.filePath(QStringLiteral("link")));
         return dir.filePath(QStringLiteral("link"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
      QFile::remove(dir.filePath(name));
    const QString path = c.prepare();
    const bool link = QFileInfo(path).isSymLink();
    WriteOutputFile(path, "new");
    EXPECT_EQ(ReadOutput(target), "new");
    EXPECT_EQ(QFileInfo(path).isSymLink(), link);
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System))
      EXPECT_FALSE(name.contains(QStringLiteral("incompleto"))) << name.toStdString();
  }
}

TEST(OutputFile, AReplacedFileKeepsItsPermissions) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.txt"));
  PutFile(path, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  WriteOutputFile(path, "new");
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(OutputFile, APipeIsWrittenAsItStands) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fila"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  QByteArray received;
  std::thread reader([&] { received = ReadOutput(path); });
  {
    TOutputFile output(path);
    EXPECT_TRUE(output.IsStream());
    output.Append("um ");
    output.Append("dois");
  }
  reader.join();
  EXPECT_EQ(received, "um dois");
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A null device of the test's own, on its private disk: written to, never replaced by a file.
TEST(OutputFile, ADeviceIsWrittenAsItStands) {
  PrivateDisk disk;
  ASSERT_TRUE(disk.Error().isEmpty()) << disk.Error().toStdString();
  const QString path = disk.Path(QStringLiteral("impressora"));
  ASSERT_EQ(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
  QFile::link(path, disk.Path(QStringLiteral("lp")));
  for (const QString& name : {path, disk.Path(QStringLiteral("lp"))}) {
    TOutputFile output(name);
    output.Append("bytes");
    output.Replace("whole");
  }
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(status.st_rdev, makedev(1, 3));
  EXPECT_EQ(disk.Names(), (QStringList{QStringLiteral("impressora"), QStringLiteral("lp")}));
}

TEST(OutputFile, PiecesFollowEachOtherAndAFileItContinuesKeepsWhatItHeld) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("porta.prn"));
  PutFile(path, "antes|");
  {
    TOutputFile output(path);
    output.Append("um|");
    output.Append("dois|");
    EXPECT_EQ(ReadOutput(path), "um|dois|");
  }
  TOutputFile continued(path, true);
  continued.Append("tres|");
  EXPECT_EQ(ReadOutput(path), "um|dois|tres|");
}

// A failure names the file and the system's reason, and leaves what the path held, whole.
TEST(OutputFile, AFailedWriteLeavesNoPartOfItBehind) {
  PrivateDisk disk("8k");
  ASSERT_TRUE(disk.Error().isEmpty()) << disk.Error().toStdString();
  const QString path = disk.Path(QStringLiteral("saida.txt"));
  const QByteArray large(16 * 1024, 'x');

  EXPECT_EQ(FailureOf([&] { WriteOutputFile(path, large); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, ReasonOf(ENOSPC)));
  EXPECT_EQ(disk.Names(), QStringList());

  PutFile(path, "old");
  EXPECT_EQ(FailureOf([&] { WriteOutputFile(path, large); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, ReasonOf(ENOSPC)));
  EXPECT_EQ(ReadOutput(path), "old");
  EXPECT_EQ(disk.Names(), QStringList{QStringLiteral("saida.txt")});

  // A piece that does not fit is cut off again: the file holds the pieces before it.
  TOutputFile output(path);
  output.Append("um|");
  EXPECT_EQ(FailureOf([&] { output.Append(large); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, ReasonOf(ENOSPC)));
  EXPECT_EQ(ReadOutput(path), "um|");
  output.Append("dois|");
  EXPECT_EQ(ReadOutput(path), "um|dois|");
}

// A staged output is the path's only once committed: before, the path keeps what it held and the parts
// wait in one temporary file; one that is never committed leaves nothing behind.
TEST(OutputFile, StagedPartsBecomeTheOutputOnlyAtTheCommit) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.pdf"));
  PutFile(path, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  const auto names = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
  {
    TOutputFile output(path);
    output.Stage("um|");
    output.Stage("dois|");
    EXPECT_EQ(ReadOutput(path), "old");
    ASSERT_EQ(names().size(), 2);
    EXPECT_TRUE(names()[1].startsWith(QStringLiteral("a.pdf.incompleto."))) << names()[1].toStdString();
    output.Commit();
    EXPECT_EQ(ReadOutput(path), "um|dois|");
    EXPECT_EQ(names(), QStringList{QStringLiteral("a.pdf")});
    output.Stage("tres|");
  }
  EXPECT_EQ(ReadOutput(path), "um|dois|");
  EXPECT_EQ(names(), QStringList{QStringLiteral("a.pdf")});
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A part that does not fit fails, and so do every part after it and the commit: the path keeps what it held.
TEST(OutputFile, AFailedStagedPartFailsTheCommitAndLeavesThePathAsItWas) {
  PrivateDisk disk("8k");
  ASSERT_TRUE(disk.Error().isEmpty()) << disk.Error().toStdString();
  const QString path = disk.Path(QStringLiteral("saida.pdf"));
  PutFile(path, "old");
  const QString full = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, ReasonOf(ENOSPC));
  {
    TOutputFile output(path);
    output.Stage("um|");
    EXPECT_EQ(FailureOf([&] { output.Stage(QByteArray(16 * 1024, 'x')); }), full);
    EXPECT_EQ(FailureOf([&] { output.Stage("dois|"); }), full);
    EXPECT_EQ(FailureOf([&] { output.Commit(); }), full);
    EXPECT_EQ(ReadOutput(path), "old");
  }
  EXPECT_EQ(disk.Names(), QStringList{QStringLiteral("saida.pdf")});
  const QString missing = disk.Path(QStringLiteral("falta/saida.pdf"));
  TOutputFile nowhere(missing);
  EXPECT_EQ(FailureOf([&] { nowhere.Stage("um|"); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(missing, ReasonOf(ENOENT)));
  EXPECT_EQ(FailureOf([&] { nowhere.Commit(); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(missing, ReasonOf(ENOENT)));
}

TEST(OutputFile, APathThatLeadsNowhereWritableFails) {
  QTemporaryDir dir;
  PutFile(dir.filePath(QStringLiteral("arquivo")), "x");
  QFile::link(dir.filePath(QStringLiteral("laco")), dir.filePath(QStringLiteral("laco")));
  const struct {
    QString path;
    int error;
  } cases[] = {
      {dir.filePath(QStringLiteral("falta/saida.pdf")), ENOENT},
      {dir.filePath(QStringLiteral("arquivo/saida.pdf")), ENOTDIR},
      {dir.path(), EISDIR},
      {dir.filePath(QStringLiteral("laco")), ELOOP},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureOf([&] { WriteOutputFile(c.path, "x"); }),
              QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(c.path, ReasonOf(c.error)));
  }
  EXPECT_EQ(ReadOutput(dir.filePath(QStringLiteral("arquivo"))), "x");
}

}  // namespace
}  // namespace rtl
