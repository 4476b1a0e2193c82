#include <gtest/gtest.h>

#include "DbFixture.h"
#include "platform/db/DatabaseError.h"

namespace {

void Seed(DbFixture& f) {
  f.Script(
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (1, '0-1'), (2, '0-2'), "
      "(3, 'X');"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 100);");
}

}  // namespace

TEST(Block, CursorLoopUpdatesEachRow) {
  DbFixture f;
  Seed(f);
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText(
      "BEGIN\n"
      " FOR reg IN (SELECT T.SEQUENCIAL_TITULO_RECEBER,\n"
      "  TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TALVO.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)) NUMERO_TITULO\n"
      "  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO LIKE '%-%') LOOP\n"
      "  UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = reg.numero_titulo\n"
      "   WHERE SEQUENCIAL_TITULO_RECEBER = reg.SEQUENCIAL_TITULO_RECEBER;\n"
      " END LOOP;\n"
      " COMMIT;\n"
      "END;");
  q.ParamByName("nota").SetAsFloat(123);
  q.ExecSQL();
  db::TQuery& r = f.Open("select numero_titulo from talvo_fin.titulo_receber order by sequencial_titulo_receber");
  QStringList seen;
  for (; !r.Eof(); r.Next()) seen << r.Fields(0).AsString();
  EXPECT_EQ(seen.join(' '), "123-1 123-2 X");
}

TEST(Block, CommitInsideExplicitTransactionThenClientCommit) {
  DbFixture f;
  Seed(f);
  f.database.StartTransaction();
  f.Exec("BEGIN UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 101 WHERE CODIGO_EMPRESA = 1; COMMIT; END;");
  EXPECT_TRUE(f.database.InTransaction());  // the transaction goes on
  f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 102");
  f.database.Rollback();  // undoes only what came after the block's COMMIT
  EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "101");

  f.database.StartTransaction();
  f.Exec("BEGIN UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 103; COMMIT; END;");
  EXPECT_NO_THROW(f.database.Commit());
  EXPECT_FALSE(f.database.InTransaction());
  EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "103");
}

// A transaction begins in SQLite only at its first statement; what runs on the handle itself counts as
// one, and a transaction that ran nothing ends with nothing to end.
TEST(Block, AStartedTransactionHoldsWhatRunsOnTheHandle) {
  DbFixture f;
  Seed(f);
  f.database.StartTransaction();
  EXPECT_NE(sqlite3_get_autocommit(f.connection->Native()), 1) << "the handle's statements run in the transaction";
  f.Script("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 500");
  f.database.Rollback();
  EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "100");

  for (const bool commit : {true, false}) {
    f.database.StartTransaction();
    EXPECT_NO_THROW(commit ? f.database.Commit() : f.database.Rollback());
    EXPECT_FALSE(f.database.InTransaction());
    f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 101");  // autocommit again: it stays
    f.database.StartTransaction();
    f.database.Rollback();
    EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "101");
    f.Exec("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 100");
  }
}

TEST(Block, FailingBlockUndoesItsWorkButNotWhatItCommitted) {
  DbFixture f;
  Seed(f);
  EXPECT_THROW(f.Exec("BEGIN UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 200; COMMIT;"
                      " UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 300;"
                      " INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 1); END;"),
               db::EDatabaseError);
  EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "200");
  EXPECT_FALSE(f.database.InTransaction());
}

TEST(Block, ProcedureCallsRunAsFunctions) {
  DbFixture f;
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;");
  q.ParamByName("empresa").SetAsFloat(3);
  q.ExecSQL();
  EXPECT_EQ(f.Text("select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual"), "3");
}

TEST(Block, SessionRowsReadAndDeleted) {
  DbFixture f;
  f.Script(
      "INSERT INTO TALVO.TALVO_SESSION VALUES ('*BDE*USER NAME', 'fulano', 2), ('*BDE*LANGUAGE', '2', 1),"
      " ('*bde*x', 'y', 3), ('OUTRO', 'z', 4)");
  db::TQuery& q = f.Open("select * from talvo.talvo_session where name like '*BDE*%' order by n_value");
  QStringList names;
  for (; !q.Eof(); q.Next()) names << q.FieldByName("NAME").AsString();
  EXPECT_EQ(names.join('|'), "*BDE*LANGUAGE|*BDE*USER NAME");  // LIKE tells case apart
  f.Exec("delete talvo.talvo_session where name like '*BDE*%'");
  EXPECT_EQ(f.Text("select count(*) from talvo.talvo_session"), "2");
}

TEST(Block, LockTableTakesQuotedNamesAsTheyStand) {
  DbFixture f;
  f.Script("CREATE TABLE main.\"a\"\"b\" (x); CREATE TABLE main.\"a\" (x);");
  f.Exec("lock table \"a\"\"b\" in exclusive mode");
  // A quote in the name does not end it: this names one table, which does not exist.
  try {
    f.Exec("lock table \"a\"\" SET x = 1 --\" in exclusive mode");
    ADD_FAILURE() << "locked a table that does not exist";
  } catch (const db::EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains("no such table: a\" SET x = 1 --")) << e.Message().toStdString();
  }
}
