/*
 * Checks table locking across two sessions. A connection in this process holds the lock inside a
 * transaction, while helper processes with short or long timeouts try the same lock and report
 * through their exit codes.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "DbFixture.h"

namespace {

const char* const kLock =
    "Begin \r\nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \r\nEnd; \r\n";

// Another process that locks the sequence table inside a transaction (see lock_session.cpp).
class Session {
 public:
  Session(const QString& folder, int timeoutMs) {
    process_.start(QStringLiteral(TALVO_BINARY_DIR "/tests/platform/db/db_lock_session"),
                   {folder, QString::number(timeoutMs)});
  }
  int ExitCode() {
    // Waits at most a minute; a helper that crashed gives -1, which matches none of the expected
    // codes.
    process_.waitForFinished(60000);
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

 private:
  QProcess process_;
};

}  // namespace

TEST(LockTable, SecondSessionWaitsUntilTheFirstCommits) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    auto setup = db::Connection::Open(dir.path(), "setup");
    standin::Install(setup->Native());
    standin::CreateSchema(setup->Native());
  }
  DbFixture first(dir.path());
  first.database.StartTransaction();
  first.Exec(kLock);

  // The temporary Session lives until the full expression ends, so ExitCode waits for the helper
  // before the process object is destroyed.
  EXPECT_EQ(Session(dir.path(), 200).ExitCode(), 2);  // gives up with a clear error

  QElapsedTimer timer;
  timer.start();
  Session waiting(dir.path(), 30000);
  QThread::msleep(500);
  first.database.Commit();
  EXPECT_EQ(waiting.ExitCode(), 0);
  EXPECT_GE(timer.elapsed(), 500);

  // under autocommit the lock ends with the statement
  first.Exec(kLock);
  EXPECT_EQ(Session(dir.path(), 200).ExitCode(), 0);
}
