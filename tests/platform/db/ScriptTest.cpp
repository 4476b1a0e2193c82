/*
 * Checks how a script is cut into statements and how RunScript and FirstValue behave on a
 * connection. The SplitScript cases pair a script with the statements expected from it: semicolons
 * inside quotes, quoted names, comments and BEGIN … END blocks end nothing, and empty statements
 * are dropped. A script left open must throw DialectError. The engine-parameterised suites use
 * OnEngine's fixture f on the engines TALVO_ON_BOTH_ENGINES sets up. They check that a script's
 * statements are translated, that a failing script writes nothing and leaves no transaction open,
 * and that FirstValue tells no row from a NULL cell.
 */
#include <gtest/gtest.h>

#include "EngineDb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Script.h"
#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/ScriptStatements.h"

namespace {

using db::dialect::SplitScript;

// Empty subclasses of OnEngine, so that each suite has its own name for TEST_P and
// TALVO_ON_BOTH_ENGINES.
class RunScript : public OnEngine {};
class FirstValue : public OnEngine {};

TALVO_ON_BOTH_ENGINES(RunScript);
TALVO_ON_BOTH_ENGINES(FirstValue);

TEST(SplitScript, EndsAStatementOnlyAtASemicolonOfItsOwn) {
  // Each statement is expected trimmed and without its closing semicolon. After ';;' and a lone
  // ';', nothing more is kept. A script holding only a comment keeps the comment, without its
  // blank lead, as its one statement. In the nested block, the inner END closes only the inner
  // BEGIN.
  struct Case {
    const char* script;
    QStringList statements;
  } cases[] = {
      {"SELECT 1 FROM DUAL; SELECT 2 FROM DUAL", {"SELECT 1 FROM DUAL", "SELECT 2 FROM DUAL"}},
      {"INSERT INTO t VALUES ('a;b', 'it''s; so');", {"INSERT INTO t VALUES ('a;b', 'it''s; so')"}},
      {"SELECT \"A;B\" FROM t; SELECT 2", {"SELECT \"A;B\" FROM t", "SELECT 2"}},
      {"SELECT 1 -- one; two\nFROM DUAL;", {"SELECT 1 -- one; two\nFROM DUAL"}},
      {"SELECT /* a; b */ 1 FROM DUAL;;\n ;", {"SELECT /* a; b */ 1 FROM DUAL"}},
      {"SELECT CASE WHEN a = 1 THEN 'x;' ELSE 'y' END FROM t; SELECT 3",
       {"SELECT CASE WHEN a = 1 THEN 'x;' ELSE 'y' END FROM t", "SELECT 3"}},
      {"BEGIN UPDATE t SET a = 1; BEGIN NULL; END; COMMIT; END; SELECT 4",
       {"BEGIN UPDATE t SET a = 1; BEGIN NULL; END; COMMIT; END", "SELECT 4"}},
      {"BEGIN FOR r IN (SELECT a FROM t) LOOP UPDATE u SET b = CASE WHEN r.a > 0 THEN 1 END; END LOOP; END;\nSELECT 5",
       {"BEGIN FOR r IN (SELECT a FROM t) LOOP UPDATE u SET b = CASE WHEN r.a > 0 THEN 1 END; END LOOP; END",
        "SELECT 5"}},
      {"CREATE TRIGGER x BEFORE UPDATE ON t BEGIN SELECT 1; SELECT 2; END; DROP TRIGGER x",
       {"CREATE TRIGGER x BEFORE UPDATE ON t BEGIN SELECT 1; SELECT 2; END", "DROP TRIGGER x"}},
      // a word that only holds BEGIN or END opens or closes nothing
      {"SELECT BEGIN_DATE, LEGEND FROM t; SELECT 6", {"SELECT BEGIN_DATE, LEGEND FROM t", "SELECT 6"}},
      {"  \n-- only a comment\n", {"-- only a comment"}},
      {"", {}},
  };
  // Streaming the script into the failure message names the case that broke.
  for (const Case& c : cases) EXPECT_EQ(SplitScript(QString::fromUtf8(c.script)), c.statements) << c.script;
}

// Each script leaves a quote, a quoted name, a block comment or a BEGIN block unclosed. The last
// one opens two BEGINs and closes only one.
TEST(SplitScript, RefusesATextLeftOpen) {
  for (const char* script : {"INSERT INTO t VALUES ('a;", "SELECT \"A FROM t;", "SELECT 1 /* ; ",
                             "BEGIN UPDATE t SET a = 1; SELECT 2;", "SELECT 1; BEGIN BEGIN NULL; END;"})
    EXPECT_THROW(SplitScript(QString::fromUtf8(script)), db::dialect::DialectError) << script;
}

// A script's statements are the application's: they run through the translator, so that Oracle's rules
// hold in the rows they write whatever engine runs them.
TEST_P(RunScript, RunsEachStatementInTheApplicationsDialect) {
  // 7 / 2 must be stored as 3.5 and not cut to an integer. The ';' inside 'T;1' must not split the
  // second INSERT.
  db::RunScript(*f.connection,
                "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 7 / 2);\n"
                "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO) "
                "VALUES (1, NVL(NULL, 'T;1'), TO_DATE('2026-12-15', 'YYYY-MM-DD'));");
  EXPECT_EQ(db::FirstValue(*f.connection, "SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").toDouble(), 3.5);
  // The date comes back day first through the DD/MM/YYYY mask, joined to the title text by '/'.
  EXPECT_EQ(f.Text("SELECT NUMERO_TITULO || '/' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM "
                   "TALVO_FIN.TITULO_RECEBER"),
            "T;1/15/12/2026");
}

TEST_P(RunScript, WritesAllOfAScriptOrNothing) {
  // The first INSERT would succeed alone. The second names a table that does not exist, so the
  // whole script must be undone.
  const char* failing =
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 10);"
      "INSERT INTO TALVO_MAT.NO_SUCH_TABLE (A) VALUES (1);";
  EXPECT_THROW(db::RunScript(*f.connection, failing), db::EDatabaseError);
  // RunScript opened its own transaction for the script and must have ended it after the failure.
  EXPECT_FALSE(f.connection->InTransaction());
  // An invalid QVariant means no row, so the first INSERT's row is gone.
  EXPECT_FALSE(db::FirstValue(*f.connection, "SELECT 1 FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").isValid());

  // inside a transaction of the caller's the script is part of it: nothing is committed for it
  f.connection->StartTransaction();
  // With the caller's transaction open, RunScript must neither commit it nor end it. The rollback
  // afterwards removes the row.
  db::RunScript(*f.connection,
                "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) "
                "VALUES (2, 20)");
  EXPECT_TRUE(f.connection->InTransaction());
  f.connection->Rollback();
  EXPECT_FALSE(db::FirstValue(*f.connection, "SELECT 1 FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").isValid());
}

TEST_P(RunScript, RefusesAParameterAndATextLeftOpen) {
  // A :name parameter has nothing to bind it in a script, and an unclosed quote cannot be split.
  // RunScript is expected to report both as EDatabaseError.
  for (const char* script : {"UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota",
                             "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, '1)"})
    EXPECT_THROW(db::RunScript(*f.connection, script), db::EDatabaseError) << script;
}

// An invalid QVariant stands for no row. A valid, null one stands for a row whose cell is NULL.
TEST_P(FirstValue, TellsNoRowFromNull) {
  EXPECT_FALSE(db::FirstValue(*f.connection, "SELECT 1 FROM DUAL WHERE 1 = 0").isValid());
  const QVariant null = db::FirstValue(*f.connection, "SELECT NULL FROM DUAL");
  EXPECT_TRUE(null.isValid());
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(db::FirstValue(*f.connection, "SELECT NVL(NULL, 12) FROM DUAL").toLongLong(), 12);
}

}  // namespace
