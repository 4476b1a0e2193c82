#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "EngineDb.h"
#include "standin/EngineFixture.h"

namespace {

const char* const kLock = "Begin \r\nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \r\nEnd; \r\n";

// Another process that locks the sequence table inside a transaction (see LockSession.cpp).
class Session {
 public:
  Session(const QString& database, int timeoutMs, const QStringList& mode = {}) {
    process_.start(QStringLiteral(TALVO_BINARY_DIR "/tests/platform/db/db_lock_session"),
                   QStringList{database, QString::number(timeoutMs)} + mode);
  }
  bool Running() { return !process_.waitForFinished(0) && process_.state() == QProcess::Running; }
  int ExitCode() {
    process_.waitForFinished(60000);
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  QString Err() {
    process_.waitForFinished(60000);
    return QString::fromUtf8(process_.readAllStandardError());
  }

 private:
  QProcess process_;
};

// A database of the stand-in that several sessions share: a folder, or one of its own on the test run's server.
class LockTable : public ::testing::TestWithParam<Engine> {
 protected:
  LockTable() {
    if (GetParam() == Engine::Sqlite) {
      auto setup = db::SqliteConnection::Open(dir.path(), "setup");
      standin::Install(setup->Native());
      standin::CreateSchema(setup->Native());
      name = dir.path();
    } else {
      server.emplace();
      name = server->Conninfo();
    }
  }
  // A session of this process's own on it.
  std::unique_ptr<db::Connection> Connect() { return standin::EngineFixture::Open(name, "talvo_user"); }

  QTemporaryDir dir;
  std::optional<ServerDb> server;
  QString name;  // as the other process opens it
};

TALVO_ON_BOTH_ENGINES(LockTable);

}  // namespace

TEST_P(LockTable, SecondSessionWaitsUntilTheFirstCommits) {
  EngineDb first(Connect());
  first.database.StartTransaction();
  first.Exec(kLock);

  EXPECT_EQ(Session(name, 200).ExitCode(), 2);  // gives up with a clear error

  QElapsedTimer timer;
  timer.start();
  Session waiting(name, 30000);
  QThread::msleep(500);
  first.database.Commit();
  EXPECT_EQ(waiting.ExitCode(), 0);
  EXPECT_GE(timer.elapsed(), 500);

  // under autocommit the lock ends with the statement
  first.Exec(kLock);
  EXPECT_EQ(Session(name, 200).ExitCode(), 0);
}

// A session that gives up on a lock says which lock, here one that another session holds with a plain write;
// the embedded engine names the process that held it, with its command line, from the system's table of the
// file locks.
TEST_P(LockTable, ASessionThatGivesUpNamesTheLockAndOnTheEmbeddedEngineTheProcessThatHeldIt) {
  EngineDb writer(Connect());
  writer.Script("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);");
  writer.database.StartTransaction();
  writer.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 6 WHERE CODIGO_EMPRESA = 1");
  Session late(name, 200);
  EXPECT_EQ(late.ExitCode(), 2);
  const QString message = late.Err();
  EXPECT_TRUE(message.contains("LOCK TABLE TALVO_MAT.NOTA_SAIDA_SEQUENCIA: locked by another session"))
      << message.toStdString();
  if (GetParam() == Engine::Sqlite) {
    EXPECT_TRUE(message.contains(
        QStringLiteral("locked by another session (process %1 (").arg(QCoreApplication::applicationPid())))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("test_db_lock"))) << message.toStdString();
  }
  writer.database.Rollback();
}

// The numbering's transaction reads a return after its lock and writes it, while another session's block
// writes another return and then the sequence: the block waits for the numbering's commit, and the
// numbering never waits for the block.
TEST_P(LockTable, ABlockOfAnotherSessionWaitsForTheWholeLockingTransaction) {
  EngineDb first(Connect());
  first.connection->SetLockTimeout(2000);
  first.Script(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);"
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SITUACAO) VALUES (1, 'A'), (2, 'A');");
  first.database.StartTransaction();
  first.Exec(kLock);
  EXPECT_EQ(first.Text("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 1"), "A");

  Session block(name, 30000, {"block"});
  QThread::msleep(300);
  EXPECT_TRUE(block.Running());
  first.Exec("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = 1");
  first.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 6 WHERE CODIGO_EMPRESA = 1");
  first.database.Commit();
  EXPECT_EQ(block.ExitCode(), 0);
  EXPECT_EQ(first.Column("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE ORDER BY ID_DEVOLUCAO_CLIENTE", ""), "II");
  EXPECT_EQ(first.Text("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "7");
}

// A transaction that reads a schema and then writes another, while another session's block writes the
// first and commits: the block's commit would wait for the reader, which would wait for the block's
// locks. The transaction holds every schema's write lock from its first statement, so the block waits
// for it, and both commit; on a server the read takes no lock, and the block commits before it.
TEST_P(LockTable, ATransactionThatReadsAndThenWritesNeverWaitsForACommitThatWaitsForIt) {
  EngineDb first(Connect());
  first.connection->SetLockTimeout(3000);
  first.Script(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);"
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SITUACAO) VALUES (1, 'A'), (2, 'A');");
  first.database.StartTransaction();
  EXPECT_EQ(first.Text("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "5");
  Session block(name, 30000, {"block"});
  QThread::msleep(300);
  EXPECT_NO_THROW(
      first.Exec("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) "
                 "VALUES (1, '6-1')"));
  EXPECT_NO_THROW(first.database.Commit());
  EXPECT_EQ(block.ExitCode(), 0);
  EXPECT_EQ(first.Text("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "7");
  EXPECT_EQ(first.Text("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER"), "1");
}
