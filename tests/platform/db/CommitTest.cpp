#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DbFixture.h"
#include "standin/FileShim.h"

namespace {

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

}  // namespace
