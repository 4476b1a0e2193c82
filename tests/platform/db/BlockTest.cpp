/*
 * Tests how BEGIN … END blocks, transactions and session rows behave. The Blocks fixture runs each
 * test on both engines through TALVO_ON_BOTH_ENGINES, and two SQLite-only tests use DbFixture
 * directly. Seed adds three receivable titles, of which only the first two contain a dash, and one
 * sequence row at 100. Results are read back with Text or Column. The transaction tests pin down
 * which work a block's COMMIT keeps and what a failing statement takes back. They also check that
 * the client's transaction stays open after a block fails inside it.
 */
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "EngineDb.h"
#include "platform/db/DatabaseError.h"

namespace {

// Parameterised on Engine, so every TEST_P below builds a fresh EngineDb for the engine under
// test.
class Blocks : public ::testing::TestWithParam<Engine> {
 protected:
  EngineDb db{GetParam()};
  // '0-1' and '0-2' contain a dash and 'X' does not, so the cursor loop below reaches only the
  // first two titles.
  void Seed() {
    for (const char* title : {"(1, '0-1')", "(2, '0-2')", "(3, 'X')"})
      db.Exec(
          QStringLiteral("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES ") +
          QLatin1String(title));
    db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 100)");
  }
};

}  // namespace

TEST_P(Blocks, CursorLoopUpdatesEachRow) {
  Seed();
  // For each dashed title the new number is :nota followed by the title from its dash on. With
  // nota 123, '0-1' becomes "123-1", while 'X' is left alone.
  db::TQuery* q = db.Query(
      "BEGIN\n"
      " FOR reg IN (SELECT T.SEQUENCIAL_TITULO_RECEBER,\n"
      "  TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TALVO.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)) NUMERO_TITULO\n"
      "  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO LIKE '%-%') LOOP\n"
      "  UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = reg.numero_titulo\n"
      "   WHERE SEQUENCIAL_TITULO_RECEBER = reg.SEQUENCIAL_TITULO_RECEBER;\n"
      " END LOOP;\n"
      " COMMIT;\n"
      "END;");
  // Bound as a float, yet TO_CHAR must give "123", as the expected text shows.
  q->ParamByName("nota").SetAsFloat(123);
  q->ExecSQL();
  db::TQuery& r = db.Open("select numero_titulo from talvo_fin.titulo_receber order by sequencial_titulo_receber");
  QStringList seen;
  for (; !r.Eof(); r.Next()) seen << r.Fields(0).AsString();
  EXPECT_EQ(seen.join(' '), "123-1 123-2 X");
}

TEST_P(Blocks, CommitInsideExplicitTransactionThenClientCommit) {
  Seed();
  // The block's COMMIT keeps 101 but leaves the client's transaction open, so the later rollback
  // undoes only the 102.
  db.database.StartTransaction();
  db.Exec(
      "BEGIN UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 101 WHERE CODIGO_EMPRESA = 1; COMMIT; END;");
  EXPECT_TRUE(db.database.InTransaction());  // the transaction goes on
  db.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 102");
  db.database.Rollback();  // undoes only what came after the block's COMMIT
  EXPECT_EQ(db.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "101");

  db.database.StartTransaction();
  // Committing the client's transaction after a block already committed inside it must not throw,
  // and it ends the transaction.
  db.Exec("BEGIN UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 103; COMMIT; END;");
  EXPECT_NO_THROW(db.database.Commit());
  EXPECT_FALSE(db.database.InTransaction());
  EXPECT_EQ(db.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "103");
}

// The INSERT fails after the block committed 200. The 300 from after that COMMIT is taken back,
// and no transaction is left open.
TEST_P(Blocks, FailingBlockUndoesItsWorkButNotWhatItCommitted) {
  Seed();
  EXPECT_THROW(db.Exec("BEGIN UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 200; COMMIT;"
                       " UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 300;"
                       " INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 1); END;"),
               db::EDatabaseError);
  EXPECT_EQ(db.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "200");
  EXPECT_FALSE(db.database.InTransaction());
}

// Inside the client's transaction a block's statements go to the server together: one that fails, refused as
// it is read or as it runs, wherever it stands, takes back the block's work alone, and the transaction goes
// on to its commit.
TEST_P(Blocks, AStatementThatFailsAnywhereInABlockTakesBackTheBlockAloneInsideATransaction) {
  // Each of the two failing statements is placed first, in the middle and last, giving six bodies.
  Seed();
  const QString unreadable = "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 1, 1);";
  const QString tooLong = "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = RPAD('X', 500, 'X');";
  const QString sets = "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 300;";
  const QString renames =
      "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'Y' WHERE SEQUENCIAL_TITULO_RECEBER = 3;";
  QStringList bodies;
  for (const QString& fails : {unreadable, tooLong})
    bodies << fails + sets + renames << sets + fails + renames << sets + renames + fails;
  for (const QString& body : bodies) {
    SCOPED_TRACE(body.toStdString());
    db.database.StartTransaction();
    db.Exec("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'Z' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    EXPECT_THROW(db.Exec("BEGIN " + body + " END;"), db::EDatabaseError);
    EXPECT_TRUE(db.database.InTransaction());
    db.Exec("UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'W' WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    db.database.Commit();
    // The sequence still at 100 and title 3 still 'X' show that the whole block was taken back.
    // 'Z' and 'W', written around the block, survive the commit.
    EXPECT_EQ(db.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "100");
    EXPECT_EQ(db.Column("select numero_titulo from talvo_fin.titulo_receber order by sequencial_titulo_receber", " "),
              "Z W X");
    // Sets titles 1 and 2 back to their seeded numbers, so the next body starts from the same
    // data.
    db.Exec(
        "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = '0-' || SEQUENCIAL_TITULO_RECEBER "
        "WHERE SEQUENCIAL_TITULO_RECEBER < 3");
  }
}

// A procedure call with a bound parameter sets the value that Get_Empresa then reads back.
TEST_P(Blocks, ProcedureCallsRunAsFunctions) {
  db::TQuery* q = db.Query("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;");
  q->ParamByName("empresa").SetAsFloat(3);
  q->ExecSQL();
  EXPECT_EQ(db.Text("select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual"), "3");
}

// '*bde*x' is excluded because LIKE tells case apart. The two matches come in n_value order,
// LANGUAGE (1) before USER NAME (2), and deleting them leaves 2 rows.
TEST_P(Blocks, SessionRowsReadAndDeleted) {
  for (const char* row :
       {"('*BDE*USER NAME', 'fulano', 2)", "('*BDE*LANGUAGE', '2', 1)", "('*bde*x', 'y', 3)", "('OUTRO', 'z', 4)"})
    db.Exec(QStringLiteral("INSERT INTO TALVO.TALVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES ") + QLatin1String(row));
  db::TQuery& q = db.Open("select * from talvo.talvo_session where name like '*BDE*%' order by n_value");
  QStringList names;
  for (; !q.Eof(); q.Next()) names << q.FieldByName("NAME").AsString();
  EXPECT_EQ(names.join('|'), "*BDE*LANGUAGE|*BDE*USER NAME");  // LIKE tells case apart
  db.Exec("delete talvo.talvo_session where name like '*BDE*%'");
  EXPECT_EQ(db.Text("select count(*) from talvo.talvo_session"), "2");
}

TALVO_ON_BOTH_ENGINES(Blocks);

namespace {

// The same rows as Blocks::Seed, written through Script for the SQLite-only fixture.
void Seed(DbFixture& f) {
  f.Script(
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (1, '0-1'), (2, '0-2'), "
      "(3, 'X');"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 100);");
}

}  // namespace

// A transaction begins in SQLite only at its first statement; what runs on the handle itself counts as
// one, and a transaction that ran nothing ends with nothing to end.
TEST(Block, AStartedTransactionHoldsWhatRunsOnTheHandle) {
  DbFixture f;
  Seed(f);
  f.database.StartTransaction();
  // A handle not in autocommit shows that StartTransaction already opened a transaction there, so
  // the scripted UPDATE is undone by Rollback.
  EXPECT_NE(sqlite3_get_autocommit(f.connection->Native()), 1) << "the handle's statements run in the transaction";
  f.Script("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 500");
  f.database.Rollback();
  EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "100");

  for (const bool commit : {true, false}) {
    f.database.StartTransaction();
    EXPECT_NO_THROW(commit ? f.database.Commit() : f.database.Rollback());
    EXPECT_FALSE(f.database.InTransaction());
    // An update run after an empty transaction ended runs in autocommit again, so the next empty
    // rollback cannot undo it.
    f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 101");  // autocommit again: it stays
    f.database.StartTransaction();
    f.database.Rollback();
    EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "101");
    // Restores 100 so the second pass of the loop starts from the seeded value.
    f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 100");
  }
}

TEST(Block, LockTableTakesQuotedNamesAsTheyStand) {
  DbFixture f;
  f.Script("CREATE TABLE main.\"a\"\"b\" (x); CREATE TABLE main.\"a\" (x);");
  // A doubled quote inside the name is accepted as part of it.
  f.Exec("lock table \"a\"\"b\" in exclusive mode");
  // A quote in the name does not end it: this names one table, which does not exist.
  try {
    // The whole quoted text is one identifier, and the error names it as a table that does not
    // exist.
    f.Exec("lock table \"a\"\" SET x = 1 --\" in exclusive mode");
    ADD_FAILURE() << "locked a table that does not exist";
  } catch (const db::EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains("no such table: a\" SET x = 1 --")) << e.Message().toStdString();
  }
}
