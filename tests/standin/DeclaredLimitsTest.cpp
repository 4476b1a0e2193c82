// Every write keeps to the lengths and precisions the stand-in's DDL declares, refused with the
// application database's own message.

#include "standin/DbFixture.h"
#include "standin/DeclaredLimits.h"
#include "standin/Fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The message of a refused statement, "" when it ran.
std::string Refusal(standin::Fixture& db, const QString& sql) {
  // Only std::runtime_error is caught, which is the type RunScript refuses with. Its message
  // carries the "fixture script: " prefix, and any other exception escapes and fails the test.
  try {
    db.RunScript(sql);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

// '15/30/45/60/75' is 14 characters against the column's 10, which are the actual and maximum
// values the message reports.
const char* const TooLong =
    "value too large for column TALVO_VEN.CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO (actual: 14, maximum: 10)";

TEST(DeclaredLimits, ATextLongerThanItsColumnIsRefusedOnInsertAndUpdate) {
  standin::Fixture db;
  EXPECT_EQ(Refusal(db,
                    "INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
                    "CODIGO_CONDICAO_PAGAMENTO) VALUES (1, '15/30/45/60/75')"),
            std::string("fixture script: ") + TooLong);
  // The refused insert must leave no row behind.
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM TALVO_VEN.CONDICAO_PAGAMENTO").toInt(), 0);

  // Ten characters fit, accented ones counted once; the eleventh does not.
  EXPECT_EQ(Refusal(db,
                    "INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
                    "CODIGO_CONDICAO_PAGAMENTO) VALUES (1, 'ÇÃO/30/45/')"),
            "");
  EXPECT_NE(
      Refusal(db, "UPDATE TALVO_VEN.CONDICAO_PAGAMENTO SET CODIGO_CONDICAO_PAGAMENTO = '15/30/45/60/75'").find(TooLong),
      std::string::npos);
  // '28/35/42/49' is 11 characters, one past the limit, so even the smallest overflow is refused.
  EXPECT_NE(Refusal(db, "UPDATE TALVO_VEN.CONDICAO_PAGAMENTO SET CODIGO_CONDICAO_PAGAMENTO = '28/35/42/49'")
                .find("(actual: 11, maximum: 10)"),
            std::string::npos);
  // Both refused updates left the stored ten-character value untouched.
  EXPECT_EQ(db.Value("SELECT CODIGO_CONDICAO_PAGAMENTO FROM TALVO_VEN.CONDICAO_PAGAMENTO").toString(), "ÇÃO/30/45/");
  // NULL has no length, so it passes the check.
  EXPECT_EQ(Refusal(db, "UPDATE TALVO_VEN.CONDICAO_PAGAMENTO SET CODIGO_CONDICAO_PAGAMENTO = NULL"), "");
  // A number written into a text column counts its digits.
  EXPECT_NE(Refusal(db, "UPDATE TALVO_VEN.CONDICAO_PAGAMENTO SET CODIGO_CONDICAO_PAGAMENTO = 12345678901"),
            std::string());
}

// A table of the stand-in's kind, declared with precisions.
class DeclaredPrecision : public ::testing::Test {
 protected:
  // The DDL passes through WithDeclaredLimits before it runs, so the NUMBER(p, s) and CHAR(n)
  // columns carry the checks tested below. The one row, keyed 1, is the row every UPDATE changes.
  DeclaredPrecision() {
    db.RunScript(QString::fromStdString(
        standin::WithDeclaredLimits("CREATE TABLE VALORES (  -- one row\n"
                                    "    CHAVE NUMBER PRIMARY KEY,\n"
                                    "    VALOR NUMBER(5, 2),   -- 999.99 at most\n"
                                    "    QUANTIDADE NUMBER(3), CODIGO CHAR(2) NOT NULL DEFAULT 'AB'\n"
                                    ");\n"
                                    "INSERT INTO VALORES (CHAVE) VALUES (1);")));
  }
  // Sets the column of every row to the given SQL literal. Returns the refusal message, or "" when
  // the value fit.
  std::string Valor(const QString& coluna, const QString& valor) {
    return Refusal(db, QString("UPDATE VALORES SET %1 = %2").arg(coluna, valor));
  }
  standin::Fixture db;
};

TEST_F(DeclaredPrecision, ANumberBeyondItsPrecisionIsRefusedOnceRoundedToItsScale) {
  const std::string refused = "value larger than specified precision allowed for this column VALORES.";
  // NUMBER(5, 2) leaves 3 digits before the point. 999.994 rounds to 999.99 and fits, while
  // 999.995 rounds to 1000.00 and is refused. NUMBER(3) rounds to whole numbers, so 999.4 fits and
  // 999.5 does not.
  const struct {
    const char* coluna;
    const char* valor;
    bool cabe;
  } casos[] = {
      {"VALOR", "999.99", true},     {"VALOR", "-999.99", true},     {"VALOR", "999.994", true},
      {"VALOR", "999.995", false},   {"VALOR", "1000", false},       {"VALOR", "-1000", false},
      {"VALOR", "'12,5'", true},     {"VALOR", "0", true},           {"VALOR", "0.004", true},
      {"VALOR", "99.999", true},     {"VALOR", "999.9949", true},    {"QUANTIDADE", "999", true},
      {"QUANTIDADE", "999.4", true}, {"QUANTIDADE", "999.5", false}, {"QUANTIDADE", "1000", false},
      {"QUANTIDADE", "NULL", true},
  };
  // Each refusal names the table followed by the column, so the expected message is built from the
  // case's column.
  for (const auto& c : casos)
    EXPECT_EQ(Valor(c.coluna, c.valor), c.cabe ? "" : "fixture script: " + refused + c.coluna)
        << c.coluna << " = " << c.valor;
  // CHAR(2) is bounded as text: 'ABC' is 3 characters against 2.
  EXPECT_EQ(Valor("CODIGO", "'ABC'"),
            "fixture script: value too large for column VALORES.CODIGO (actual: 3, maximum: 2)");
}

TEST_F(DeclaredPrecision, AnInsertBeyondItsPrecisionIsRefusedAndAddsNoRow) {
  EXPECT_NE(Refusal(db, "INSERT INTO VALORES (CHAVE, VALOR) VALUES (2, 12345)").find("VALORES.VALOR"),
            std::string::npos);
  // 123.45 fits NUMBER(5, 2) and 123 fits NUMBER(3), so this insert adds a row. Together with the
  // constructor's row the count is 2, which shows the refused 12345 added none.
  EXPECT_EQ(Refusal(db, "INSERT INTO VALORES (CHAVE, VALOR, QUANTIDADE) VALUES (2, 123.45, 123)"), "");
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM VALORES").toInt(), 2);
}

TEST(DeclaredLimits, TheRewriteLeavesCommentsTextsAndOtherStatementsAsTheyAre) {
  const std::string ddl =
      "-- CREATE TABLE X.NAO (A VARCHAR2(1));\n"
      "CREATE INDEX T.I ON T (A);\n"
      "CREATE TABLE T.T (A VARCHAR2(3) DEFAULT 'a,(b', B NUMBER, -- VARCHAR2(1)\n"
      "  PRIMARY KEY (A, B));\n";
  // The commented CREATE TABLE, the index, the quoted 'a,(b' and the trailing -- VARCHAR2(1) stay
  // as written. Only the real VARCHAR2(3) gains a check, placed after the last clause and before a
  // closing parenthesis moved to its own line. B NUMBER, which has no precision, gets no check.
  EXPECT_EQ(standin::WithDeclaredLimits(ddl),
            "-- CREATE TABLE X.NAO (A VARCHAR2(1));\n"
            "CREATE INDEX T.I ON T (A);\n"
            "CREATE TABLE T.T (A VARCHAR2(3) DEFAULT 'a,(b', B NUMBER, -- VARCHAR2(1)\n"
            "  PRIMARY KEY (A, B),\n"
            "    CHECK (STANDIN_FITS_TEXT('T.T.A', A, 3))\n"
            ");\n");
}

// A statement of the library that writes too long a text fails as it would in a plant, with the message,
// and writes nothing.
TEST(DeclaredLimits, ALibraryUpdateOfATooLongTextFailsWithTheDatabasesMessage) {
  standin::DbFixture db;
  db.RunScript(
      "INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO) "
      "VALUES (1, '30')");
  std::string message;
  try {
    // Here the value comes through a bound placeholder rather than a script literal. It must still
    // be refused with the same message and leave '30' stored.
    db.Connection().Run(
        "UPDATE TALVO_VEN.CONDICAO_PAGAMENTO SET CODIGO_CONDICAO_PAGAMENTO = :codigo "
        "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 1",
        [](const QString&) { return QVariant(QStringLiteral("15/30/45/60/75")); });
  } catch (const std::exception& e) {
    message = e.what();
  }
  EXPECT_NE(message.find(TooLong), std::string::npos) << message;
  EXPECT_EQ(db.Value("SELECT CODIGO_CONDICAO_PAGAMENTO FROM TALVO_VEN.CONDICAO_PAGAMENTO").toString(), "30");
}

}  // namespace
