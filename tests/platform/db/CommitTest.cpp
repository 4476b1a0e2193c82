// The embedded engine's own commit: its one file, its write-ahead log and the syncs of them; a server keeps
// and syncs its own, so these stay on the embedded engine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

#include "DbFixture.h"
#include "platform/db/DatabaseError.h"
#include "standin/FileShim.h"

namespace {

// What the tests do at each sync of the database's files.
std::function<bool()> atSync;
bool AtSync() { return !atSync || atSync(); }

// Sets what happens at each sync for as long as it lives.
struct SyncHook {
  explicit SyncHook(std::function<bool()> hook) {
    atSync = std::move(hook);
    standin::OnSync(AtSync);
  }
  ~SyncHook() {
    standin::OnSync(nullptr);
    atSync = nullptr;
  }
};

// A database of one company's sequence at 5 in `dir`, with a second session on it.
struct TwoSessions {
  explicit TwoSessions(const QString& dir) : f(dir), other(dir, QStringLiteral("Other")) {
    standin::CreateSchema(f.connection->Native());
    f.Script("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);");
    other.connection->SetLockTimeout(0);
  }
  QString Sequence() { return other.Text("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"); }
  DbFixture f;
  DbFixture other;
};

// A transaction that writes several schemas is one append to the database's one write-ahead log: its
// commit is synced before it returns, with at most two syncs (the log, and the log's header when the
// log starts anew), and another session reads what stood before it until then, without waiting.
TEST(Commit, ATransactionOverSeveralSchemasCommitsWithAtMostTwoSyncsWhileAnotherSessionReads) {
  standin::InstallFileShim();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  DbFixture f(dir.path());
  standin::CreateSchema(f.connection->Native());
  f.Script("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);");
  DbFixture other(dir.path(), QStringLiteral("Other"));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    f.database.StartTransaction();
    f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA + 1 WHERE CODIGO_EMPRESA = 1");
    f.Exec(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SITUACAO) VALUES (%1, 'A')")
               .arg(round + 1));
    EXPECT_EQ(other.Text("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), QString::number(5 + round));
    EXPECT_EQ(other.Text("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE"), QString::number(round));
    const long before = standin::CountedFiles().syncs;
    f.database.Commit();
    const long syncs = standin::CountedFiles().syncs - before;
    EXPECT_GE(syncs, 1);
    EXPECT_LE(syncs, 2);
    EXPECT_EQ(other.Text("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA"), QString::number(6 + round));
    EXPECT_EQ(other.Text("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE"), QString::number(round + 1));
  }
  // Every schema's tables are in the one file, beside its log and the log's index.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"TALVOPRINT.db", "TALVOPRINT.db-shm", "TALVOPRINT.db-wal"}));
}

// A commit's log is synced once the write lock is free: another workstation begins writing while this
// one's commit waits for the disk, and the commit returns only after its log was synced.
TEST(Commit, AnotherSessionTakesTheWriteLockWhileACommitsLogIsSynced) {
  standin::InstallFileShim();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TwoSessions db(dir.path());
  sqlite3* const other = db.other.connection->Native();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<int> tries;  // at each sync of the commit, whether the other session could begin writing
    {
      const SyncHook hook([&] {
        tries.push_back(sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr));
        return true;
      });
      db.f.database.StartTransaction();
      db.f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA + 1");
      db.f.database.Commit();
    }
    EXPECT_EQ(std::count(tries.begin(), tries.end(), SQLITE_OK), 1);
    EXPECT_EQ(db.Sequence(), QString::number(6 + round));
  }
}

// A commit whose log the disk did not take fails, saying that the transaction is committed and may be
// lost: in the client's transaction and in a statement of its own alike. The next failure is the
// statement's own again.
TEST(Commit, ACommitWhoseLogIsNotSyncedFailsSayingItIsCommittedButMayBeLost) {
  standin::InstallFileShim();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TwoSessions db(dir.path());
  const QString update =
      QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA + 1");
  db.f.Exec(update);  // the log's header is written and synced with the first commit, under the lock
  const struct {
    const char* name;
    std::function<void()> commit;
  } cases[] = {
      {"the client's transaction",
       [&] {
         db.f.database.StartTransaction();
         db.f.Exec(update);
         db.f.database.Commit();
       }},
      {"a statement alone", [&] { db.f.Exec(update); }},
  };
  int sequence = 6;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      const SyncHook hook([] { return false; });
      c.commit();
      ADD_FAILURE() << "a commit whose log was not synced succeeded";
    } catch (const db::EDatabaseError& e) {
      EXPECT_TRUE(e.Message().contains(
          QStringLiteral("the transaction is committed, but the disk did not confirm that its log was written")))
          << e.Message().toStdString();
    }
    EXPECT_EQ(db.Sequence(), QString::number(++sequence));
    EXPECT_FALSE(db.f.connection->InTransaction());
    try {
      db.f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET NO_SUCH_COLUMN = 1");
      ADD_FAILURE() << "a column that does not exist was written";
    } catch (const db::EDatabaseError& e) {
      EXPECT_FALSE(e.Message().contains(QStringLiteral("committed"))) << e.Message().toStdString();
    }
  }
  db.f.Exec(update);
  EXPECT_EQ(db.Sequence(), QString::number(++sequence));
}

}  // namespace
