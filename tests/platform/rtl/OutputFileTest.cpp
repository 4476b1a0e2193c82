/*
 * Tests TOutputFile and WriteOutputFile, which put output at a path. WriteOutputFile replaces the
 * content whole, and Append adds pieces in order. Stage gathers parts in one temporary file that
 * Commit puts in place. A pipe or device at the path is written where it stands instead of being
 * replaced. The helpers at the top read a file, create one, capture a thrown Exception's message
 * and give the system's text for an errno. FileSizeLimit fails writes with EFBIG, as a full disk
 * would, which lets the tests check that a failure leaves the path as it was; forked processes
 * check that concurrent appends never tear a line.
 */
#include "platform/rtl/OutputFile.h"

#include "platform/rtl/Exceptions.h"
#include "tests/platform/rtl/FileSizeLimit.h"
#include "tests/platform/rtl/PseudoTerminal.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <thread>

namespace rtl {
namespace {

// Returns a marker instead of an empty array when the file cannot be opened, so a missing file
// never compares equal to empty output.
QByteArray ReadOutput(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// ASSERT in a void helper only returns from the helper, so the calling test goes on after a failed
// write.
void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Yields the Exception's message, or a marker when write returns normally, so one EXPECT_EQ checks
// both that it failed and how; other exception types propagate.
QString FailureOf(const std::function<void()>& write) {
  try {
    write();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("<no failure>");
}

// The system's text for an errno, which the output's failure messages are expected to carry after
// the file name.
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
         // A relative link resolves against the link's own folder, so it points at alvo.txt there,
         // which does not exist yet.
         QFile::link(QStringLiteral("alvo.txt"), dir.filePath(QStringLiteral("link")));
         return dir.filePath(QStringLiteral("link"));
       }},
      {"a link from another folder",
       [&] {
         PutFile(target, "old");
         QDir(dir.path()).mkdir(QStringLiteral("outra"));
         QFile::link(target, dir.filePath(QStringLiteral("outra/link")));
         return dir.filePath(QStringLiteral("outra/link"));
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
    // Each case starts from an empty folder: the subfolder goes, and QFile::remove unlinks links
    // themselves rather than their targets.
    QDir(dir.filePath(QStringLiteral("outra"))).removeRecursively();
    for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
      QFile::remove(dir.filePath(name));
    const QString path = c.prepare();
    // Taken before the write, so the check after it shows that a link was neither replaced by a
    // regular file nor removed.
    const bool link = QFileInfo(path).isSymLink();
    WriteOutputFile(path, "new");
    // The bytes must land in alvo.txt whatever the path is, so the write follows relative,
    // dangling and chained links to the final target.
    EXPECT_EQ(ReadOutput(target), "new");
    EXPECT_EQ(QFileInfo(path).isSymLink(), link);
    // No temporary file, whose name contains 'incompleto', may remain in either folder.
    for (const QString& folder : {dir.path(), dir.filePath(QStringLiteral("outra"))})
      for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System))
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
  // The replacement keeps mode 0640, and masking with 07777 drops the file-type bits of st_mode.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A drop folder its writers may enter and write but not list.
TEST(OutputFile, AFolderTheWriterMayNotListStillTakesTheOutput) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("entrega"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = folder + QStringLiteral("/saida.txt");
  // 0300 grants write and search but not read, so the writer cannot list the folder it writes
  // into.
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0300), 0);
  WriteOutputFile(path, "first");
  WriteOutputFile(path, "second");
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
  EXPECT_EQ(ReadOutput(path), "second");
  // Only saida.txt remains after two writes: no temporary file is left behind.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("saida.txt")});
}

TEST(OutputFile, APipeIsWrittenAsItStands) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fila"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  QByteArray received;
  // Opening a FIFO for reading blocks until a writer opens it, so the reader runs on its own
  // thread and reads until the output closes at the end of the block.
  std::thread reader([&] { received = ReadOutput(path); });
  {
    TOutputFile output(path);
    // IsStream reports that the path is written in place instead of replaced.
    EXPECT_TRUE(output.IsStream());
    output.Append("um ");
    output.Append("dois");
  }
  reader.join();
  EXPECT_EQ(received, "um dois");
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
  // The FIFO is still a FIFO afterwards, not a regular file put in its place.
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A pseudo-terminal stands for the printer's device: written to, through a link too, never replaced.
TEST(OutputFile, ADeviceIsWrittenAsItStands) {
  PseudoTerminal device;
  ASSERT_FALSE(device.Path().isEmpty());
  QTemporaryDir dir;
  const QString link = dir.filePath(QStringLiteral("lp"));
  ASSERT_TRUE(QFile::link(device.Path(), link));
  for (const QString& name : {device.Path(), link}) {
    SCOPED_TRACE(name.toStdString());
    TOutputFile output(name);
    EXPECT_TRUE(output.IsStream());
    output.Append("bytes|");
    output.Replace("whole|");
    // On a device, Replace does not undo what Append wrote: both pieces arrive in order, 12 bytes
    // in all, whether it is reached directly or through the link.
    EXPECT_EQ(device.Read(12), "bytes|whole|");
  }
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(device.Path()).constData(), &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  // The link is the only entry in the folder, so nothing was created beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("lp")});
}

TEST(OutputFile, APipeNoProgramReadsIsRefusedAfterAFewSeconds) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fila"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  // With no reader, the write gives up after the wait that the message names; the time bound below
  // only catches a hang.
  EXPECT_EQ(FailureOf([&] { WriteOutputFile(path, "x"); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: nenhum programa lê o pipe (5 segundos de espera)")
                .arg(path));
  // 30 seconds leaves slack over the five-second wait on a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST(OutputFile, PiecesFollowEachOtherAndAFileItContinuesKeepsWhatItHeld) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("porta.prn"));
  PutFile(path, "antes|");
  {
    TOutputFile output(path);
    output.Append("um|");
    output.Append("dois|");
    // An output opened without the second argument starts the file afresh, so 'antes|' is gone
    // once the first piece is written.
    EXPECT_EQ(ReadOutput(path), "um|dois|");
  }
  // Passing true continues the file and keeps what it already held.
  TOutputFile continued(path, true);
  continued.Append("tres|");
  EXPECT_EQ(ReadOutput(path), "um|dois|tres|");
}

// A failure names the file and the system's reason, and leaves what the path held, whole. The write
// fails on a limit of the file's size, as it would on a full disk.
TEST(OutputFile, AFailedWriteLeavesNoPartOfItBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("saida.txt"));
  // 16 KiB is twice the 8 KiB limit set below, so every write of it fails.
  const QByteArray large(16 * 1024, 'x');
  const QString failure = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, ReasonOf(EFBIG));
  const auto names = [&] { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot); };
  // The limit lasts to the end of the test, so PutFile and the small appends below must stay under
  // 8 KiB.
  FileSizeLimit limit(8 * 1024);
  ASSERT_TRUE(limit.Set());

  EXPECT_EQ(FailureOf([&] { WriteOutputFile(path, large); }), failure);
  // A failed write to a path that held nothing leaves no file at all, not even a partial
  // temporary.
  EXPECT_EQ(names(), QStringList());

  PutFile(path, "old");
  EXPECT_EQ(FailureOf([&] { WriteOutputFile(path, large); }), failure);
  // A failed replacement leaves the old content in place.
  EXPECT_EQ(ReadOutput(path), "old");
  EXPECT_EQ(names(), QStringList{QStringLiteral("saida.txt")});

  // A piece that does not fit is cut off again: the file holds the pieces before it.
  {
    TOutputFile output(path);
    output.Append("um|");
    EXPECT_EQ(FailureOf([&] { output.Append(large); }), failure);
    // The failed piece's partial bytes are cut off, and the output stays usable for the next
    // piece.
    EXPECT_EQ(ReadOutput(path), "um|");
    output.Append("dois|");
    EXPECT_EQ(ReadOutput(path), "um|dois|");
  }

  // A file that another writer adds to keeps that writer's bytes when a piece of this output fails.
  TOutputFile continued(path, true);
  continued.Append("tres|");
  {
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::Append));
    other.write("outro|");
  }
  EXPECT_EQ(FailureOf([&] { continued.Append(large); }), failure);
  // Only the failed piece is cut: 'outro|', written by another handle after 'tres|', stays in the
  // file.
  EXPECT_EQ(ReadOutput(path), "um|dois|tres|outro|");
  EXPECT_EQ(names(), QStringList{QStringLiteral("saida.txt")});
}

// A piece given in parts is one piece: it follows the others whole, and one whose later part fails is cut
// off whole, the parts written before the failure with it.
TEST(OutputFile, APieceGivenInPartsIsWrittenWholeOrNotAtAll) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("saida.txt"));
  const QByteArray large(16 * 1024, 'x');
  const QString failure = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, ReasonOf(EFBIG));
  // Parts is given a function that is called for each next part; this one hands out the texts in
  // order and then an empty array, which ends the piece.
  const auto parts = [](QList<QByteArray> texts) {
    return TOutputFile::Parts([texts]() mutable { return texts.isEmpty() ? QByteArray() : texts.takeFirst(); });
  };
  PutFile(path, "old");
  FileSizeLimit limit(8 * 1024);
  ASSERT_TRUE(limit.Set());
  {
    TOutputFile output(path);
    EXPECT_EQ(FailureOf([&] { output.Append(parts({"um|", large})); }), failure);
    // The piece failed in its second part, so 'um|' went with it, and since no piece has succeeded
    // yet the file still holds 'old'.
    EXPECT_EQ(ReadOutput(path), "old");
    output.Append(parts({"um|", "dois|"}));
    output.Append(parts({"tres|", "", "nunca"}));  // an empty part ends the piece
    EXPECT_EQ(FailureOf([&] { output.Append(parts({"quatro|", large})); }), failure);
    EXPECT_EQ(ReadOutput(path), "um|dois|tres|");
    // A piece with no parts writes nothing.
    output.Append(parts({}));
    EXPECT_EQ(ReadOutput(path), "um|dois|tres|");
  }
  TOutputFile continued(path, true);
  continued.Append(parts({"cinco|", "seis|"}));
  // A continued file also loses the whole failed piece, 'sete|' included, and keeps 'cinco|seis|'.
  EXPECT_EQ(FailureOf([&] { continued.Append(parts({"sete|", large})); }), failure);
  EXPECT_EQ(ReadOutput(path), "um|dois|tres|cinco|seis|");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("saida.txt")});
}

// Processes printing at once to one port kept in a file, as several plant stations do: every job of
// each reaches the file whole, in the order each sent them.
TEST(OutputFile, ProcessesContinuingOneFileAtOnceLoseNoJobAndTearNoLine) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("porta.prn"));
  constexpr int kWriters = 4, kJobs = 300;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child counts its failures and leaves with _exit, skipping the exit handlers and
    // destructors it inherited from the parent; its exit status is its only report.
    if (pid == 0) {
      int failed = 0;
      for (int job = 0; job < kJobs; ++job) {
        try {
          // Each job is one line of five words: 'estacao', the writer, 'trabalho', the job number,
          // then 200 copies of the writer's letter.
          TOutputFile(path, true)
              .Append(QByteArray("estacao %1 trabalho %2 ")
                          .replace("%1", QByteArray::number(w))
                          .replace("%2", QByteArray::number(job)) +
                      QByteArray(200, char('a' + w)) + '\n');
        } catch (...) {
          ++failed;
        }
      }
      ::_exit(failed == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const QList<QByteArray> lines = ReadOutput(path).split('\n');
  // Every line ends in '\n', so splitting gives one empty element after the last line.
  ASSERT_EQ(lines.size(), kWriters * kJobs + 1);
  EXPECT_TRUE(lines.back().isEmpty());
  // next[w] is the job number expected next from writer w, so each writer's jobs must appear once
  // each and in order.
  int next[kWriters] = {};
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QList<QByteArray> words = lines[i].split(' ');
    ASSERT_EQ(words.size(), 5) << lines[i].toStdString();
    const int w = words[1].toInt();
    ASSERT_TRUE(w >= 0 && w < kWriters) << lines[i].toStdString();
    EXPECT_EQ(words[3].toInt(), next[w]++) << lines[i].toStdString();
    // A torn or interleaved line would break the word count or this run of 200 letters.
    EXPECT_EQ(words[4], QByteArray(200, char('a' + w))) << lines[i].toStdString();
  }
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(next[w], kJobs);
}

// The kernel follows the links of an output's path by its rules: root's print does not replace or
// continue a file of its own through a link another user planted in a shared sticky folder.
TEST(OutputFile, ALinkPlantedInASharedStickyFolderIsRefusedByTheKernel) {
  // With the setting at 1, the kernel follows a link in a sticky world-writable folder only for
  // the link's owner, or when the folder's owner also owns the link.
  QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
  if (!setting.open(QIODevice::ReadOnly) || setting.readAll().trimmed() != "1")
    GTEST_SKIP() << "the kernel does not protect links in sticky folders here (fs.protected_symlinks)";
  if (::geteuid() != 0) GTEST_SKIP() << "only root can plant a link owned by another user";
  QTemporaryDir dir;
  // 0755 lets users other than the owner reach the shared folder inside.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString shared = dir.filePath(QStringLiteral("compartilhada"));
  ASSERT_TRUE(QDir().mkdir(shared));
  // 01777 makes the folder writable by all, with the sticky bit set.
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const QString victim = dir.filePath(QStringLiteral("config"));
  PutFile(victim, "root's");
  const QString link = shared + QStringLiteral("/out.tsv");
  ASSERT_TRUE(QFile::link(victim, link));
  // The link is given to another uid, so its owner is neither root, who follows it, nor the
  // folder's owner.
  ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
  const QString refused = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(link, ReasonOf(EACCES));
  EXPECT_EQ(FailureOf([&] { WriteOutputFile(link, "planted"); }), refused);
  EXPECT_EQ(FailureOf([&] { TOutputFile(link, true).Append("planted"); }), refused);
  // Both the replacement and the continuation were refused before touching the file the link
  // points to.
  EXPECT_EQ(ReadOutput(victim), "root's");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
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
    // Staged parts leave the path untouched until Commit.
    EXPECT_EQ(ReadOutput(path), "old");
    ASSERT_EQ(names().size(), 2);
    // Sorted by name, the path comes first and the one temporary, named after it with
    // '.incompleto.' and a suffix, second.
    EXPECT_TRUE(names()[1].startsWith(QStringLiteral("a.pdf.incompleto."))) << names()[1].toStdString();
    output.Commit();
    EXPECT_EQ(ReadOutput(path), "um|dois|");
    EXPECT_EQ(names(), QStringList{QStringLiteral("a.pdf")});
    // A part staged after the commit and never committed is dropped when the output is destroyed,
    // as the checks after the block show.
    output.Stage("tres|");
  }
  EXPECT_EQ(ReadOutput(path), "um|dois|");
  EXPECT_EQ(names(), QStringList{QStringLiteral("a.pdf")});
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  // The committed file keeps the mode that the replaced one had.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A part that does not fit fails, and so do every part after it and the commit: the path keeps what it held.
TEST(OutputFile, AFailedStagedPartFailsTheCommitAndLeavesThePathAsItWas) {
  QTemporaryDir dir;
  const auto names = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
  const QString path = dir.filePath(QStringLiteral("saida.pdf"));
  PutFile(path, "old");
  const QString tooLarge = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, ReasonOf(EFBIG));
  {
    TOutputFile output(path);
    {
      // The limit lasts only for this block, so the later Stage and Commit fail because of the
      // earlier failure, not because of the limit.
      FileSizeLimit limit(8 * 1024);
      ASSERT_TRUE(limit.Set());
      output.Stage("um|");
      EXPECT_EQ(FailureOf([&] { output.Stage(QByteArray(16 * 1024, 'x')); }), tooLarge);
    }
    EXPECT_EQ(FailureOf([&] { output.Stage("dois|"); }), tooLarge);
    EXPECT_EQ(FailureOf([&] { output.Commit(); }), tooLarge);
    EXPECT_EQ(ReadOutput(path), "old");
  }
  EXPECT_EQ(names(), QStringList{QStringLiteral("saida.pdf")});
  const QString missing = dir.filePath(QStringLiteral("falta/saida.pdf"));
  // Under a missing folder the first Stage fails with ENOENT, and Commit repeats that failure.
  TOutputFile nowhere(missing);
  EXPECT_EQ(FailureOf([&] { nowhere.Stage("um|"); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(missing, ReasonOf(ENOENT)));
  EXPECT_EQ(FailureOf([&] { nowhere.Commit(); }),
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(missing, ReasonOf(ENOENT)));
}

TEST(OutputFile, APathThatLeadsNowhereWritableFails) {
  QTemporaryDir dir;
  PutFile(dir.filePath(QStringLiteral("arquivo")), "x");
  // A link that points at itself cannot be resolved, and the kernel reports ELOOP.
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
  // The file used as a folder in one case is left as it was.
  EXPECT_EQ(ReadOutput(dir.filePath(QStringLiteral("arquivo"))), "x");
}

}  // namespace
}  // namespace rtl
