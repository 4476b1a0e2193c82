// The install as a plant's IT person makes it: into a prefix, then moved elsewhere, where the host finds
// its library and the platform libraries relative to itself and prints, with nothing of the build folder.
#include "host/Library.h"
#include "talvo/Version.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Ran {
  int status = -1;
  QString out, err;
};

Ran RunIn(const QString& program, const QStringList& args) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QString::fromLatin1(host::LibrarySetting));  // the test program's own
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, args);
  process.waitForFinished(300000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(Install, AMovedPrefixPrintsWithNothingOfTheBuildFolder) {
  QTemporaryDir dir;
  const Ran install = RunIn(CMAKE_COMMAND, {"--install", TALVO_BINARY_DIR, "--prefix", dir.filePath("made")});
  ASSERT_EQ(install.status, 0) << install.out.toStdString() << install.err.toStdString();
  ASSERT_TRUE(QDir().rename(dir.filePath("made"), dir.filePath("moved")));
  const QString prefix = QDir(dir.filePath("moved")).canonicalPath();

  const QString library = prefix + "/lib/libtalvoprint.so." + QString(TALVO_VERSION).section('.', 0, 0);
  const QStringList binaries{prefix + "/bin/talvoprint", library,
                             prefix + "/lib/libtalvoplatform.so." + QString(TALVO_VERSION).section('.', 0, 0),
                             prefix + "/lib/libtalvohostforms.so." + QString(TALVO_VERSION).section('.', 0, 0)};
  for (const QString& binary : binaries) {
    ASSERT_TRUE(QFileInfo::exists(binary)) << binary.toStdString();
    // The loader's search path (RUNPATH) is in the dynamic strings: relative to the binary only.
    const QByteArray strings = host::SectionContents(binary, ".dynstr");
    EXPECT_FALSE(strings.contains(TALVO_BINARY_DIR)) << binary.toStdString();
    EXPECT_FALSE(strings.contains(TALVO_SOURCE_DIR)) << binary.toStdString();
  }

  const Ran version = RunIn(prefix + "/bin/talvoprint", {"--version"});
  EXPECT_EQ(version.status, 0) << version.err.toStdString();
  EXPECT_EQ(version.out, QString("talvoprint %1\nlibtalvoprint %1 (%2)\n").arg(TALVO_VERSION, library));

  const Ran demo = RunIn(prefix + "/bin/talvoprint", {"demo-db", dir.filePath("db")});
  ASSERT_EQ(demo.status, 0) << demo.err.toStdString();
  const Ran print =
      RunIn(prefix + "/bin/talvoprint", {"print", "ex_ImpressaoNotaSaidaFendris", "--db", dir.filePath("db"), "--keys",
                                         "1001", "--cells", dir.filePath("cells.tsv")});
  EXPECT_EQ(print.status, 0) << print.err.toStdString();
  EXPECT_GT(QFileInfo(dir.filePath("cells.tsv")).size(), 0);
}

}  // namespace
