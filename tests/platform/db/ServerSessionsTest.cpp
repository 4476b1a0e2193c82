// What a server brings that the embedded engine never shows: sessions that wait for each other's locks, a
// deadlock between two of them, a session the server cuts, a client killed at any statement.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <thread>

#include "ServerDb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/dialect/PostgresRuntime.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char* const kLock = "Begin \r\nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \r\nEnd; \r\n";
const db::Binder kNone = [](const QString&) { return QVariant(); };

// The message of what `run` throws; empty when it throws nothing.
template <typename F>
QString Refusal(F run) {
  try {
    run();
  } catch (const db::EDatabaseError& e) {
    return e.Message();
  }
  return {};
}

QString First(db::Connection& c, const QString& sql) {
  const db::ResultSet r = c.Run(sql, kNone);
  return r.rows.isEmpty() ? QString() : r.rows[0][0].toString();
}

TEST(ServerSessions, ALockWaitPastItsLimitIsRefusedNamingTheLock) {
  ServerDb server;
  const auto holder = server.Connect();
  const auto late = server.Connect();
  holder->Run("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5)", kNone);
  holder->StartTransaction();
  holder->Run(kLock, kNone);
  late->SetLockTimeout(200);

  late->StartTransaction();
  QElapsedTimer waited;
  waited.start();
  EXPECT_THAT(Refusal([&] { late->Run(kLock, kNone); }).toStdString(),
              HasSubstr("LOCK TABLE TALVO_MAT.NOTA_SAIDA_SEQUENCIA: locked by another session; gave up after 0.2 s"));
  EXPECT_GE(waited.elapsed(), 200);
  late->Rollback();
  // A row's lock too: the write waits for the holder's, then gives up.
  EXPECT_THAT(Refusal([&] {
                late->Run("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9 WHERE CODIGO_EMPRESA = 1",
                          kNone);
              }).toStdString(),
              HasSubstr("locked by another session; gave up after 0.2 s"));

  holder->Commit();
  late->StartTransaction();
  EXPECT_EQ(Refusal([&] { late->Run(kLock, kNone); }), QString()) << "the lock is free once the holder commits";
  late->Commit();
  // Outside a transaction the lock is a transaction of its own, over at once.
  late->Run(kLock, kNone);
  holder->StartTransaction();
  EXPECT_EQ(Refusal([&] { holder->Run(kLock, kNone); }), QString());
  holder->Rollback();
}

// A lock the transaction holds is not asked for again, but one a failed block took under its savepoint was
// given back with it, and the next lock takes it again.
TEST(ServerSessions, ALockGivenBackWithAFailedBlockIsTakenAgain) {
  ServerDb server;
  const auto holder = server.Connect();
  const auto other = server.Connect();
  other->SetLockTimeout(200);
  const auto free = [&] {
    other->StartTransaction();
    const QString refusal = Refusal([&] { other->Run(kLock, kNone); });
    other->Rollback();
    return refusal.isEmpty();
  };
  holder->StartTransaction();
  EXPECT_FALSE(Refusal([&] {
                 holder->Run(
                     "Begin lock table talvo_mat.nota_saida_sequencia in exclusive mode; "
                     "insert into talvo_mat.nota_saida_sequencia values (1, 1, 1); End;",
                     kNone);
               }).isEmpty());
  EXPECT_TRUE(free()) << "the failed block's lock went with its savepoint";
  holder->Run(kLock, kNone);
  EXPECT_FALSE(free());
  holder->Run(kLock, kNone);
  EXPECT_FALSE(free());
  holder->Commit();
  EXPECT_TRUE(free());
}

// The client's transaction begins on the server with its first statement that is sent. A block refused before
// anything of it was sent (a parameter the client cannot give) leaves it to begin with the next one, whose
// work its rollback takes back.
TEST(ServerSessions, ATransactionWhoseFirstBlockIsRefusedBeforeItIsSentBeginsWithTheNext) {
  ServerDb server;
  const auto c = server.Connect();
  c->Run("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5)", kNone);
  const char* const block =
      "BEGIN UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :V WHERE CODIGO_EMPRESA = 1; END;";
  c->Run(block, [](const QString&) { return QVariant(5); });  // prepared: the next run sends nothing first
  const db::Binder refusing = [](const QString&) -> QVariant { throw db::EDatabaseError("no value for V"); };
  c->StartTransaction();
  EXPECT_THAT(Refusal([&] { c->Run(block, refusing); }).toStdString(), HasSubstr("no value for V"));
  c->Run("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9 WHERE CODIGO_EMPRESA = 1", kNone);
  c->Rollback();
  EXPECT_EQ(First(*c, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "5");
}

// Workstation A writes a return, then the sequence; B the sequence, then the same return, and waits first, so
// that the server picks B. Inside B's transaction the deadlock is refused and B's rollback leaves nothing; a block
// of B's outside one is run again once A is through.
TEST(ServerSessions, ADeadlockGetsItsOwnMessageAndIsRunAgainOnlyWhereThatIsSafe) {
  for (const bool inTransaction : {true, false}) {
    SCOPED_TRACE(inTransaction ? "inside a transaction" : "a block outside one");
    ServerDb server;
    const auto a = server.Connect();
    const auto b = server.Connect();
    a->Run("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5)", kNone);
    a->Run("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SITUACAO) VALUES (2, 'A')", kNone);
    a->StartTransaction();
    a->Run("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'X' WHERE ID_DEVOLUCAO_CLIENTE = 2", kNone);
    std::future<QString> refusal = std::async(std::launch::async, [&] {
      return Refusal([&] {
        if (!inTransaction) {
          b->Run(
              "BEGIN\r\n UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7 WHERE CODIGO_EMPRESA = 1;\r\n"
              " UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = 2;\r\nEND;\r\n",
              kNone);
          return;
        }
        b->StartTransaction();
        try {
          b->Run("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7 WHERE CODIGO_EMPRESA = 1", kNone);
          b->Run("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = 2", kNone);
          b->Commit();
        } catch (...) {
          b->Rollback();
          throw;
        }
      });
    });
    QThread::msleep(300);  // B waits for the return
    a->Run("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 6 WHERE CODIGO_EMPRESA = 1", kNone);
    a->Commit();
    const QString message = refusal.get();
    const QString written =
        First(*a, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA") + u' ' +
        First(*a, "SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 2");
    if (inTransaction) {
      EXPECT_THAT(message.toStdString(), HasSubstr("deadlock"));
      EXPECT_THAT(message.toStdString(), HasSubstr("nothing of it was written"));
      EXPECT_EQ(written, "6 X") << "only A's writes";
    } else {
      EXPECT_EQ(message, QString());
      EXPECT_EQ(written, "7 I") << "B's block ran again after A's commit";
    }
  }
}

// The server ends the session in the middle of a transaction: the statement gets its message, every later call
// is refused, and nothing of the transaction was written.
TEST(ServerSessions, AConnectionCutByTheServerIsNamedAndLosesNothing) {
  ServerDb server;
  const auto cut = server.Connect();
  cut->StartTransaction();
  cut->Run("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5)", kNone);
  const int pid = PQbackendPID(cut->Native());
  ServerDb::Admin(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(pid));

  const QString lost = Refusal([&] { cut->Run("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (2, 6)", kNone); });
  EXPECT_THAT(lost.toStdString(), HasSubstr("the connection to the database server was lost"));
  EXPECT_THAT(lost.toStdString(), HasSubstr("nothing of it was written"));
  EXPECT_THAT(Refusal([&] { cut->Run("SELECT 1 FROM DUAL", kNone); }).toStdString(), HasSubstr("lost earlier"));
  EXPECT_EQ(Refusal([&] { cut->Rollback(); }), QString()) << "the caller's rollback after the failure is quiet";
  EXPECT_THAT(Refusal([&] { cut->Commit(); }).toStdString(), HasSubstr("lost earlier"));
  EXPECT_FALSE(cut->InTransaction());

  const auto other = server.Connect();
  EXPECT_EQ(First(*other, "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "0");
}

// The same database named by a URI: OpenConnection takes it for a server's.
TEST(ServerSessions, ADatabaseIsReachedByItsURIToo) {
  ServerDb server;
  QString host, database;
  for (const QString& pair : server.Conninfo().split(u' ', Qt::SkipEmptyParts)) {
    if (pair.startsWith(QLatin1String("host="))) host = pair.mid(5);
    if (pair.startsWith(QLatin1String("dbname="))) database = pair.mid(7);  // the last one names it
  }
  const QString uri = QStringLiteral("postgresql://postgres@/%1?host=%2").arg(database, host);
  const std::unique_ptr<db::Connection> c = db::OpenConnection(uri, QStringLiteral("talvo_user"));
  EXPECT_NE(dynamic_cast<db::PgConnection*>(c.get()), nullptr);
  EXPECT_EQ(First(*c, "SELECT 5 FROM DUAL"), "5");
  EXPECT_EQ(First(*c, "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "0");
}

// A server of the test's own, stopped at once (tools/pg-server stop: an immediate shutdown) in the middle of a
// transaction: the next statement says the connection was lost, a new log-on that the server is down.
TEST(ServerSessions, AServerStoppedAtOnceIsNamedBothMidTransactionAndAtTheNextLogOn) {
  QTemporaryDir folder;
  const auto server = [&](const char* what) {
    return QProcess::execute(QStringLiteral(TALVO_SOURCE_DIR "/tools/pg-server"), {what, folder.path()});
  };
  ASSERT_EQ(server("start"), 0);
  QFile file(folder.filePath("conninfo"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString conninfo = QString::fromUtf8(file.readAll()).trimmed();
  const auto c = db::PgConnection::Open(conninfo, QStringLiteral("talvo_user"));
  c->StartTransaction();
  c->Run("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 1)", kNone);
  ASSERT_EQ(server("stop"), 0);
  const QString lost = Refusal([&] { c->Run("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 2)", kNone); });
  EXPECT_THAT(lost.toStdString(), HasSubstr("the connection to the database server was lost"));
  EXPECT_THAT(lost.toStdString(), HasSubstr("nothing of it was written"));
  EXPECT_EQ(Refusal([&] { c->Rollback(); }), QString());
  EXPECT_THAT(Refusal([&] { db::PgConnection::Open(conninfo, QStringLiteral("talvo_user")); }).toStdString(),
              HasSubstr("down or unreachable"));
}

// A transaction that takes the sequence's lock commits before its sync, so that its lock goes at once, and the
// driver syncs it before Commit returns: on a server whose log writer waits 10 s, a commit answered before it
// is written does not survive an immediate stop, and the one Commit returned is there after the restart.
TEST(ServerSessions, ACommitUnderTheLockIsOnTheDiskWhenCommitReturns) {
  QTemporaryDir folder;
  const auto server = [&](const char* what, const QStringList& settings = {}) {
    return QProcess::execute(QStringLiteral(TALVO_SOURCE_DIR "/tools/pg-server"),
                             QStringList{what, folder.path()} + settings);
  };
  ASSERT_EQ(server("start", {"wal_writer_delay=10000"}), 0);
  const std::shared_ptr<void> stopped(nullptr, [&](void*) { server("stop"); });
  QFile file(folder.filePath("conninfo"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString conninfo = QString::fromUtf8(file.readAll()).trimmed();
  {
    const auto c = db::PgConnection::Open(conninfo, QStringLiteral("talvo_user"));
    PQclear(PQexec(c->Native(),
                   "CREATE SCHEMA talvo_mat; CREATE TABLE talvo_mat.nota_saida_sequencia (codigo_empresa numeric, "
                   "sequencia_nota numeric); INSERT INTO talvo_mat.nota_saida_sequencia VALUES (1, 0)"));
    for (int number = 1; number <= 3; ++number) {
      c->StartTransaction();
      c->Run(kLock, kNone);
      c->Run(QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(number), kNone);
      c->Commit();
    }
    // Stopped while the session lives: its end drops the session's own tables, a transaction that syncs.
    ASSERT_EQ(server("halt"), 0);
  }
  ASSERT_EQ(server("resume"), 0);
  const auto after = db::PgConnection::Open(conninfo, QStringLiteral("talvo_user"));
  EXPECT_EQ(First(*after, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), "3");
}

TEST(ServerSessions, TheSessionsOwnTablesAreSeenByNoOtherSession) {
  ServerDb server;
  const auto one = server.Connect();
  const auto two = server.Connect();
  one->Run("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)", kNone);
  EXPECT_EQ(First(*one, "SELECT COUNT(*) FROM TALVO.CLAUSULA_IN"), "1");
  EXPECT_EQ(First(*two, "SELECT COUNT(*) FROM TALVO.CLAUSULA_IN"), "0");
}

// Sessions that connect to a database without the runtime install it under a lock of the database's: one
// installs it, the others wait and find it installed, none fails.
TEST(ServerSessions, TheRuntimeIsInstalledOnceBySessionsConnectingAtOnce) {
  const auto fresh = [](const char* which) {
    const QString name = QStringLiteral("talvo_runtime_%1_%2").arg(::getpid()).arg(QLatin1String(which));
    ServerDb::Admin(QStringLiteral("CREATE DATABASE %1").arg(name));
    return name;
  };
  const auto open = [](const QString& name) {
    return std::async(std::launch::async, [name] {
      return Refusal([&] {
        db::PgConnection::Open(ServerDb::ServerConninfo() + QStringLiteral(" dbname=") + name,
                               QStringLiteral("talvo_user"));
      });
    });
  };
  // While another session holds the lock, a session that finds no runtime waits for it.
  const QString held = fresh("held");
  PGconn* holder = PQconnectdb((ServerDb::ServerConninfo() + QStringLiteral(" dbname=") + held).toUtf8().constData());
  const QByteArray lock = "SELECT pg_advisory_lock(" + QByteArray::number(db::PgConnection::kRuntimeLock) + ")";
  PQclear(PQexec(holder, lock.constData()));
  std::future<QString> waiting = open(held);
  EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
  PQfinish(holder);
  EXPECT_EQ(waiting.get(), QString());

  const QString name = fresh("race");
  std::vector<std::future<QString>> sessions;
  for (int i = 0; i < 6; ++i) sessions.push_back(open(name));
  for (auto& s : sessions) EXPECT_EQ(s.get(), QString());
  const auto c = db::PgConnection::Open(ServerDb::ServerConninfo() + QStringLiteral(" dbname=") + name,
                                        QStringLiteral("talvo_user"));
  PGresult* r = PQexec(c->Native(), db::dialect::PostgresRuntimeVersionQuery().toUtf8().constData());
  EXPECT_EQ(QByteArray(PQgetvalue(r, 0, 0)).toInt(), db::dialect::PostgresRuntimeVersion());
  PQclear(r);
  for (const QString& made : {held, name}) ServerDb::Admin(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(made));
}

// SYSDATE is the plant's clock: the session's zone is the client's.
TEST(ServerSessions, TheSessionKeepsTheClientsTimeZone) {
  ServerDb server;
  const QByteArray before = qgetenv("TZ");
  qputenv("TZ", "America/Sao_Paulo");
  tzset();
  const auto c = server.Connect();
  PGresult* r = PQexec(c->Native(), "SELECT current_setting('TimeZone'), to_char(localtimestamp, 'HH24')");
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "America/Sao_Paulo");
  const int hour = QDateTime::currentDateTime().time().hour();
  EXPECT_EQ(QByteArray(PQgetvalue(r, 0, 1)).toInt(), hour);
  PQclear(r);
  before.isNull() ? qunsetenv("TZ") : qputenv("TZ", before);
  tzset();
}

// A client killed before any of its statements, as a crash would stop it: its transaction is on the server
// whole or not at all, and the same client run again to its end writes it.
TEST(ServerSessions, AClientKilledBeforeEachStatementLeavesItsTransactionWholeOrNothing) {
  ServerDb server;
  const auto check = server.Connect();
  QTemporaryDir dir;
  const auto run = [&](long killAt) {
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", TALVO_BINARY_DIR "/tests/platform/db/libtalvo_kill_at_statement.so");
    env.insert("TALVO_KILL_AT_STATEMENT", QString::number(killAt));
    env.insert("TALVO_STATEMENT_COUNT", dir.filePath("count"));
    // Under the address sanitizer the preloaded counter comes before its runtime, which it then accepts.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    client.setProcessEnvironment(env);
    client.start(QStringLiteral(TALVO_BINARY_DIR "/tests/platform/db/db_server_session"), {server.Conninfo()});
    client.waitForFinished(60000);
    return client.exitStatus() == QProcess::CrashExit ? -1 : client.exitCode();
  };
  const auto rows = [&] {
    return First(*check, "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA") + u'+' +
           First(*check, "SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE");
  };
  const auto clear = [&] {
    check->Run("DELETE FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA", kNone);
    check->Run("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE", kNone);
  };
  ASSERT_EQ(run(0), 0);
  QFile counted(dir.filePath("count"));
  ASSERT_TRUE(counted.open(QIODevice::ReadOnly));
  const long statements = counted.readAll().trimmed().toLong();
  ASSERT_GE(statements, 4);  // the session's set-up, BEGIN, two inserts, COMMIT
  EXPECT_EQ(rows(), "1+1");
  for (long at = 1; at <= statements; ++at) {
    SCOPED_TRACE(at);
    clear();
    ASSERT_EQ(run(at), -1) << "killed";
    EXPECT_EQ(rows(), "0+0") << "nothing of the transaction, its COMMIT never sent";
    EXPECT_EQ(run(0), 0);
    EXPECT_EQ(rows(), "1+1");
  }
}

}  // namespace
