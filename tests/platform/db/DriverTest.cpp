// What the application's statements get from either engine: the same values, transactions and blocks.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineDb.h"
#include "platform/db/DatabaseError.h"
#include "platform/rtl/DateTime.h"

namespace {

// Each test gets a fresh EngineDb on its parameter's engine, so no rows carry over between tests.
class Driver : public ::testing::TestWithParam<Engine> {
 protected:
  EngineDb db{GetParam()};
  // How many sequences, and the sum of company * 100 + sequence: "count:sum".
  QString Sequences() {
    db::TQuery& q =
        db.Open("SELECT COUNT(*), SUM(CODIGO_EMPRESA * 100 + SEQUENCIA_NOTA) FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA");
    // The sum encodes which rows are present. Rows (1,5) and (2,6) give 105 + 206 = 311, written
    // "2:311". An empty table reads "0:0", so the NULL sum comes back as 0 from AsInteger.
    return QStringLiteral("%1:%2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsInteger());
  }
};

TEST_P(Driver, ValuesComeBackTypedAsTheEmbeddedEngineKeepsThem) {
  const rtl::TDateTime when = rtl::EncodeDate(2024, 2, 29) + rtl::EncodeTime(13, 45, 10, 0);
  struct Row {
    QString table;
    QString field;  // '' is stored as NULL
    double key;
    QString user;
  };
  // Between them the rows cover a non-ASCII name, a quote inside text, an empty field that must
  // come back NULL, and a negative fractional key.
  const Row rows[] = {
      {"NOTA", "", 7568.8, QStringLiteral("José")}, {"TITULO", "X", 1001, "a'b"}, {"N", "Y", -0.5, "z"}};
  for (const Row& r : rows) {
    db::TQuery* q = db.Query(
        "INSERT INTO TALVO.PARAMETRO_LOG (NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, DATA_ALTERACAO, USUARIO, "
        "VALOR_ANTERIOR) VALUES (:t, :c, :k, :d, :u, :v)");
    q->ParamByName("t").SetAsString(r.table);
    q->ParamByName("c").SetAsString(r.field);
    q->ParamByName("k").SetAsFloat(r.key);
    q->ParamByName("d").SetAsDateTime(when);
    q->ParamByName("u").SetAsString(r.user);
    // Cleared, the parameter binds NULL, so VALOR_ANTERIOR is NULL on every row.
    q->ParamByName("v").Clear();
    q->ExecSQL();
  }
  db::TQuery& read = db.Open(
      "SELECT NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, DATA_ALTERACAO, USUARIO, VALOR_ANTERIOR FROM TALVO.PARAMETRO_LOG "
      "ORDER BY NOME_TABELA");
  // Ordered by NOME_TABELA, "N" sorts before "NOTA", which sorts before "TITULO", hence rows 2, 0,
  // 1.
  const Row* expected[] = {&rows[2], &rows[0], &rows[1]};
  for (const Row* r : expected) {
    ASSERT_FALSE(read.Eof());
    SCOPED_TRACE(r->table.toStdString());
    // A lower-case name still finds the column that comes back upper-cased.
    EXPECT_EQ(read.FieldByName("nome_tabela").AsString(), r->table);
    EXPECT_EQ(read.FieldByName("NOME_CAMPO").IsNull(), r->field.isEmpty());
    EXPECT_EQ(read.FieldByName("CHAVE_TABELA").AsFloat(), r->key);
    // The stored key's text must equal the formatting of the same double, so 7568.8 and -0.5 keep
    // their digits on both engines.
    EXPECT_EQ(read.FieldByName("CHAVE_TABELA").AsString(), rtl::Variant(r->key).AsString(rtl::OnNull::Default));
    EXPECT_TRUE(read.FieldByName("DATA_ALTERACAO").IsDate());
    EXPECT_EQ(read.FieldByName("DATA_ALTERACAO").AsDateTime(), when);
    EXPECT_EQ(read.FieldByName("USUARIO").AsString(), r->user);
    EXPECT_TRUE(read.FieldByName("VALOR_ANTERIOR").IsNull());
    read.Next();
  }
  EXPECT_TRUE(read.Eof());
  EXPECT_EQ(read.Fields(0).FieldName(), "NOME_TABELA") << "unquoted names come back upper-cased, as Oracle gives them";

  // A date parameter compares with a date column, and a whole decimal reads as an integer.
  db::TQuery* byDate = db.Query(
      "SELECT COUNT(*), MAX(CHAVE_TABELA) FROM TALVO.PARAMETRO_LOG WHERE DATA_ALTERACAO = :d AND CHAVE_TABELA > 0 AND "
      "CHAVE_TABELA < 2000");
  byDate->ParamByName("d").SetAsDateTime(when);
  byDate->Open();
  // Only the TITULO row passes 0 < key < 2000: 7568.8 is above and -0.5 below. So the count is 1
  // and the max is 1001.
  EXPECT_EQ(byDate->Fields(0).AsInteger(), 1);
  EXPECT_EQ(byDate->Fields(1).AsString(), "1001");
}

// The transaction sees its own insert (1 * 100 + 5 = 105). After rollback nothing remains. The
// same insert committed stays and ends the transaction.
TEST_P(Driver, TransactionsCommitOrRollBackWhole) {
  db.database.StartTransaction();
  db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 5)");
  EXPECT_EQ(Sequences(), "1:105") << "the transaction reads its own writes";
  db.database.Rollback();
  EXPECT_EQ(Sequences(), "0:0");

  db.database.StartTransaction();
  db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 5)");
  db.database.Commit();
  EXPECT_FALSE(db.database.InTransaction());
  EXPECT_EQ(Sequences(), "1:105");
}

TEST_P(Driver, ABlockOutsideATransactionIsWrittenWholeOrNotAtAll) {
  // The second insert repeats the first row's values and the block throws. The count then stays 0,
  // so the first insert was undone with it.
  EXPECT_THROW(db.Exec("BEGIN\r\n INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);\r\n"
                       " INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 6);\r\nEND;\r\n"),
               db::EDatabaseError);
  EXPECT_EQ(Sequences(), "0:0");
  db.Exec(
      "BEGIN\r\n INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5);\r\n"
      " INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (2, 6);\r\nEND;\r\n");
  // With distinct rows both inserts stay: 105 + 206 = 311.
  EXPECT_EQ(Sequences(), "2:311");
}

// The block's COMMIT makes the earlier insert and the update to 6 permanent, yet InTransaction
// stays true. The later (2,9) is undone by the rollback, leaving 1:106.
TEST_P(Driver, ACommitInsideABlockCommitsAndTheClientsTransactionGoesOn) {
  db.database.StartTransaction();
  db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5)");
  db.Exec(
      "BEGIN\r\n UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 6 WHERE CODIGO_EMPRESA = 1;\r\n"
      " COMMIT;\r\nEND;\r\n");
  EXPECT_TRUE(db.database.InTransaction());
  db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (2, 9)");
  db.database.Rollback();
  EXPECT_EQ(Sequences(), "1:106") << "the block's commit kept what came before it, the rollback took what came after";

  // A commit in the middle: what follows it in the block goes on in the client's transaction.
  db.database.StartTransaction();
  db.Exec(
      "BEGIN\r\n UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7 WHERE CODIGO_EMPRESA = 1;\r\n"
      " COMMIT;\r\n INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (3, 1);\r\nEND;\r\n");
  // The update to 7 came before the block's COMMIT and stays. The insert (3,1) after it belonged
  // to the client's transaction and is gone, giving 1:107.
  db.database.Rollback();
  EXPECT_EQ(Sequences(), "1:107");
}

// (1,5) exists before the transaction, which adds (2,3). The failing block's update to 8 is
// undone, but (2,3) survives. After (4,4) and the commit the rows are (1,5), (2,3) and (4,4): 105
// + 203 + 404 = 712.
TEST_P(Driver, AFailedBlockInsideATransactionTakesBackOnlyItsOwnWork) {
  db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 5)");
  db.database.StartTransaction();
  db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (2, 3)");
  EXPECT_THROW(
      db.Exec("BEGIN\r\n UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 8 WHERE CODIGO_EMPRESA = 1;"
              "\r\n INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 7);\r\nEND;\r\n"),
      db::EDatabaseError);
  db.Exec("INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (4, 4)");
  db.database.Commit();
  EXPECT_EQ(Sequences(), "3:712");
}

// Keys 1 and 2 are stored with dates one and two days after `when`. The loop copies each as key +
// 10 with the same date. Reading 11 and 12 back with equal dates shows the record's date was bound
// as a date.
TEST_P(Driver, ALoopBindsEachRowsColumnsDatesAsDates) {
  const rtl::TDateTime when = rtl::EncodeDate(2023, 12, 31) + rtl::EncodeTime(23, 59, 59, 0);
  for (int key : {1, 2}) {
    db::TQuery* q = db.Query("INSERT INTO TALVO.PARAMETRO_LOG (CHAVE_TABELA, DATA_ALTERACAO) VALUES (:k, :d)");
    q->ParamByName("k").SetAsInteger(key);
    q->ParamByName("d").SetAsDateTime(when + key);
    q->ExecSQL();
  }
  db.Exec(
      "BEGIN\r\n FOR r IN (SELECT CHAVE_TABELA, DATA_ALTERACAO FROM TALVO.PARAMETRO_LOG) LOOP\r\n"
      "  INSERT INTO TALVO.PARAMETRO_LOG (CHAVE_TABELA, DATA_ALTERACAO) VALUES (r.CHAVE_TABELA + 10, "
      "r.DATA_ALTERACAO);\r\n END LOOP;\r\nEND;\r\n");
  db::TQuery& read =
      db.Open("SELECT CHAVE_TABELA, DATA_ALTERACAO FROM TALVO.PARAMETRO_LOG WHERE CHAVE_TABELA > 10 ORDER BY 1");
  for (int key : {1, 2}) {
    ASSERT_FALSE(read.Eof());
    EXPECT_EQ(read.Fields(0).AsInteger(), key + 10);
    EXPECT_EQ(read.Fields(1).AsDateTime(), when + key);
    read.Next();
  }
  // Only the copies 11 and 12 exceed 10, so the loop did not go on to the rows it inserted itself.
  EXPECT_TRUE(read.Eof()) << "the loop visited the rows that were there before it";
}

TEST_P(Driver, AUnidirectionalReadEndsAtOpenAndKeepsItsRowsInOrder) {
  // More rows than a block holds, so that they go through the scratch file.
  const QString remark(200, u'x');
  const int rows = 3000;
  db.database.StartTransaction();
  db::TQuery* insert = db.Query(
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SITUACAO, OBSERVACAO) VALUES (:id, 'A', :o)");
  for (int id = 1; id <= rows; ++id) {
    insert->ParamByName("id").SetAsInteger(id);
    insert->ParamByName("o").SetAsString(remark + QString::number(id));
    insert->ExecSQL();
  }
  db.database.Commit();
  db::TQuery& read = db.Open(
      "SELECT ID_DEVOLUCAO_CLIENTE, SITUACAO, OBSERVACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE ORDER BY "
      "ID_DEVOLUCAO_CLIENTE",
      true);
  // The count is known as soon as the query opens, before any row is stepped through.
  EXPECT_EQ(read.RecordCount(), rows);
  // Writes while it is read: the rows are those of the open.
  db.Exec("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I'");
  int id = 0;
  for (; !read.Eof(); read.Next()) {
    ++id;
    ASSERT_EQ(read.Fields(0).AsInteger(), id);
    ASSERT_EQ(read.Fields(1).AsString(), "A");
    ASSERT_EQ(read.Fields(2).AsString(), remark + QString::number(id));
  }
  EXPECT_EQ(id, rows);
  // A unidirectional query at its end cannot go back to the first row, and asking throws.
  EXPECT_THROW(read.First(), db::EDatabaseError);
}

TEST_P(Driver, TheSessionsOwnTablesAreThere) {
  EXPECT_EQ(db.Text("SELECT 5 FROM DUAL"), "5");
  db.Exec("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (1, '12', 'a')");
  // '12' was written as text into NUMERO, and NUMERO + 1 gives 13, not a text result.
  EXPECT_EQ(db.Text("SELECT NUMERO + 1 FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1"), "13")
      << "a text written into the number column is read as a number";
}

// Oracle's rule on both engines: a text past its column's declared length is refused, and nothing is written.
TEST_P(Driver, ATextLongerThanItsColumnIsRefusedNamingTheCause) {
  // 31 characters are refused and 30 accepted, so the limit enforced is 30. The count of 0 after
  // the failure shows the refused row left nothing behind.
  db::TQuery* q = db.Query("INSERT INTO TALVO.PARAMETRO_LOG (CHAVE_TABELA, USUARIO) VALUES (1, :u)");
  q->ParamByName("u").SetAsString(QString(31, u'x'));
  QString message;
  try {
    q->ExecSQL();
  } catch (const db::EDatabaseError& e) {
    message = e.Message();
  }
  EXPECT_TRUE(message.contains(GetParam() == Engine::Sqlite ? "value too large for column" : "longer than its column"))
      << message.toStdString();
  EXPECT_EQ(db.Text("SELECT COUNT(*) FROM TALVO.PARAMETRO_LOG"), "0");
  q->ParamByName("u").SetAsString(QString(30, u'x'));
  q->ExecSQL();
  EXPECT_EQ(db.Text("SELECT LENGTH(USUARIO) FROM TALVO.PARAMETRO_LOG"), "30");
}

TEST_P(Driver, UserIsTheConnectionsAndSysdateTheClientsClock) {
  // USER gives the connection's user in upper case, on both engines.
  EXPECT_EQ(db.Text("SELECT USER FROM DUAL"), "TALVO_USER");
  const double now = rtl::Now();
  const double sysdate = db.Open("SELECT SYSDATE FROM DUAL").Fields(0).AsDateTime();
  // The difference of two date values is in days, and times 86400 it is in seconds, so the
  // server's SYSDATE must be within a minute of the client's clock.
  EXPECT_LT(std::abs(sysdate - now) * 86400, 60) << rtl::DateTimeToStr(sysdate).toStdString();
}

// A date given as text is read day first, as the plants' sessions read it.
TEST_P(Driver, ADateBoundAsTextIsReadDayFirst) {
  db::TQuery* q = db.Query("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, DATA) VALUES (1, :d)");
  // 15 cannot be a month, so only a day-first reading stores this as March 15, and the text reads
  // back unchanged.
  q->ParamByName("d").SetAsString("15/03/2024 10:30:00");
  q->ExecSQL();
  EXPECT_EQ(db.Text("SELECT DATA FROM TALVO.CLAUSULA_IN"), "15/03/2024 10:30:00");
}

TALVO_ON_BOTH_ENGINES(Driver);

}  // namespace
