/*
 * Checks that Oracle-dialect functions and operators, evaluated as "select <expression> from dual"
 * on each engine, give Oracle's values and text forms. Bad input must instead raise EDatabaseError
 * with a message that names the problem and ends with the statement. Each Case pairs an expression
 * with the text AsString should give, "<null>" standing for NULL. Every test works through the
 * OnEngine fixture's f helper (Open, Text, Exec, Script) and runs on both engines.
 */
#include <gtest/gtest.h>

#include "EngineDb.h"
#include "platform/db/DatabaseError.h"

namespace {

struct Case {
  const char* expression;
  // In BadInputFailsWithItsMessage, expression holds a whole statement and text a fragment its
  // error message must contain.
  const char* text;  // AsString of the value; "<null>" for NULL
};

class OracleFunctions : public OnEngine {};

TALVO_ON_BOTH_ENGINES(OracleFunctions);

}  // namespace

// Text forms follow Oracle. "7 / 2" gives "3,5", not an integer quotient, with a comma decimal.
// TO_CHAR with a format keeps a leading sign position, so TO_CHAR(5, '09') gives " 05". A number
// too wide for its format, 12345 in '999', gives "####". Out-of-range places and lengths are
// clamped rather than failing: ROUND(1.5, -400) gives 0.
TEST_P(OracleFunctions, GiveOracleResults) {
  const Case cases[] = {
      {"NVL('', 'x')", "x"},
      {"'A' || NULL || 'B'", "AB"},
      {"NULL || NULL", "<null>"},
      {"LENGTH('')", "<null>"},
      {"7 / 2", "3,5"},
      {"ROUND(2280 * 17 / 100, 2)", "387,6"},
      {"-7 / 2 / 2", "-1,75"},
      {"DECODE(1, 1, 7 / 2, 0)", "3,5"},
      {"CASE WHEN 1 = 1 THEN NVL(7 / 2, 0) END", "3,5"},
      {"(SELECT 7 / 2 FROM DUAL)", "3,5"},
      {"'x' || 7 / 2", "x3,5"},
      {"TO_CHAR(5, '09')", " 05"},
      {"TO_CHAR(12.5, '990.00')", "  12.50"},
      {"TO_CHAR(0.5, '990.00')", "   0.50"},
      {"TO_CHAR(-3, '9999')", "   -3"},
      {"TO_CHAR(0, '9999')", "    0"},
      {"TO_CHAR(1234567, '9999999')", " 1234567"},
      {"TO_CHAR(12345, '999')", "####"},
      {"TO_CHAR(1234.5, 'FM999G990D00')", "1.234,50"},
      {"TO_CHAR(1234.5, '999G999G990D000', 'NLS_Numeric_characters=,.')", "       1.234,500"},
      {"TO_CHAR(1234.5, 'FM999G990D00', 'NLS_NUMERIC_CHARACTERS = ''.,''')", "1,234.50"},
      {"TO_CHAR(7, '9999.9')", "    7.0"},
      {"TO_CHAR(123)", "123"},
      {"TO_CHAR(0.5)", ",5"},
      {"TO_CHAR(TO_DATE('15/03/2024 13:05:09', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI:SS')", "13:05:09"},
      {"TO_CHAR(TO_DATE('15/03/2024', 'DD/MM/YYYY'), 'DD')", "15"},
      {"TO_CHAR(TO_DATE('15/03/2024'))", "15/03/2024"},
      {"TO_CHAR(TRUNC(TO_DATE('15/03/2024 13:05:09'), 'MM'), 'DD/MM/YYYY')", "01/03/2024"},
      {"TO_DATE('15/03/2024') - TO_DATE('10/03/2024')", "5"},
      {"ROUND(2.675, 2)", "2,68"},
      {"ROUND(-2.5)", "-3"},
      {"ROUND(1234.5, -2)", "1200"},
      {"TRUNC(2.79, 1)", "2,7"},
      {"TRUNC(-2.79)", "-2"},
      {"SUBSTR('abcdef', 0, 2)", "ab"},
      {"SUBSTR('abcdef', -2)", "ef"},
      {"SUBSTR('abc', 5)", "<null>"},
      {"INSTR('a-b-c', '-', 1, 2)", "4"},
      {"INSTR('abc', 'z')", "0"},
      {"REPLACE('abc', 'b')", "ac"},
      {"REPLACE('b', 'b', '')", "<null>"},
      {"CHR(65)", "A"},
      {"RTRIM('ab   ')", "ab"},
      {"LTRIM('xxab', 'x')", "ab"},
      {"LPAD('7', 3, '0')", "007"},
      {"RPAD('abc', 2)", "ab"},
      {"UPPER('ação')", "AÇÃO"},
      {"LOWER('AB')", "ab"},
      {"GREATEST(1, 3, 2)", "3"},
      {"LEAST('b', 'a', 'c')", "a"},
      {"GREATEST(1, NULL)", "<null>"},
      {"TRANSLATE('12.345.678/0001-90', '0123456789.-/', '0123456789')", "12345678000190"},
      {"DECODE(NULL, NULL, 'n', 'x')", "n"},
      {"DECODE(2, 1, 'um', 2, 'dois')", "dois"},
      {"DECODE(3, 1, 'um')", "<null>"},
      {"NVL2('', 'a', 'b')", "b"},
      {"TO_NUMBER('12,5') * 2", "25"},
      {"TALVO.POS('12-3', '-')", "3"},
      // Places and lengths beyond int's range, or beyond a double's digits.
      {"TRUNC(1.5, 9999999999)", "1,5"},
      {"TRUNC(1.5, 2147483647)", "1,5"},
      {"ROUND(1.5, 2147483647)", "1,5"},
      {"ROUND(1.5, 400)", "1,5"},
      {"ROUND(1.5, -400)", "0"},
      {"TRUNC(15, -400)", "0"},
      {"ROUND(1.5, -9999999999)", "0"},
      {"TRUNC(-1.5, -2147483648)", "0"},
      {"LENGTH(TO_CHAR(ROUND(1.5E300, -300)))", "301"},
      {"LENGTH(TO_CHAR(ROUND(1E308, -308)))", "309"},
      {"SUBSTR('abcdef', 2, 9999999999)", "bcdef"},
      {"SUBSTR('abcdef', -9999999999)", "<null>"},
      {"SUBSTR('abcdef', 9999999999)", "<null>"},
      {"INSTR('abcabc', 'b', -9999999999)", "0"},
      {"INSTR('abcabc', 'b', 1, 9999999999)", "0"},
      {"LENGTH(LPAD('a', 4000, 'xy'))", "4000"},
      {"LENGTH(RPAD('a', 4000))", "4000"},
  };
  for (const Case& c : cases) {
    // Each case opens its own statement, naming the column v, and compares the text of field 0.
    db::TQuery& q = f.Open(QStringLiteral("select %1 v from dual").arg(QString::fromUtf8(c.expression)));
    const QString got = q.Fields(0).IsNull() ? QStringLiteral("<null>") : q.Fields(0).AsString();
    // Streaming the expression names the failing case in the report.
    EXPECT_EQ(got.toStdString(), c.text) << c.expression;
  }
  // Chains of more operands than a call may take.
  for (int n : {100, 101, 3999}) {
    // For n = 3 the chain is 'a' || 'a' || 'a', whose length is 3. The case 3999 stays under the
    // 4000-character text limit that the padding cases reach.
    const QString chain = QStringList(n, QStringLiteral("'a'")).join(QStringLiteral(" || "));
    EXPECT_EQ(f.Text(QStringLiteral("select length(%1) from dual").arg(chain)), QString::number(n)) << n;
  }
}

// A text stored empty (a fixture's, an import's) is NULL to Oracle: padding with it gives NULL and ends.
TEST_P(OracleFunctions, PaddingWithAStoredEmptyTextIsNull) {
  // The temp table holds one row whose FILL is stored as ''. Both LPAD and RPAD with that fill
  // must give NULL, not 'a' padded with nothing.
  f.Script("CREATE TEMP TABLE PADS (FILL TEXT); INSERT INTO PADS VALUES ('')");
  for (const char* sql : {"select lpad('a', 3, fill) from pads", "select rpad('a', 3, fill) from pads"}) {
    EXPECT_TRUE(f.Open(QString::fromUtf8(sql)).Fields(0).IsNull()) << sql;
  }
}

TEST_P(OracleFunctions, UserAndSysdate) {
  // USER returns the user name in upper case.
  EXPECT_EQ(f.Text("select user \"USER\" from dual"), "TALVO_USER");
  db::TQuery& q = f.Open("SELECT SYSDATE \"Data\" FROM DUAL");
  EXPECT_TRUE(q.FieldByName("Data").IsDate());
  // The field is found as "data" despite its alias "Data". The tolerance of 2/86400 is two seconds
  // if the value counts days.
  EXPECT_NEAR(q.FieldByName("data").AsDateTime(), rtl::Now(), 1.0 / 86400 * 2);
}

// Every statement must throw. Going on past Exec records a failure for that statement without
// stopping the loop.
TEST_P(OracleFunctions, BadInputFailsWithItsMessage) {
  const Case cases[] = {
      {"select to_number('abc') from dual", "invalid number: 'abc'"},
      {"select to_date('31/02/2024') from dual", "not a valid date"},
      {"select to_char(1, 'XYZ') from dual", "format model XYZ"},
      {"select to_char(1, '9', 'NLS_CURRENCY=R$') from dual", "only NLS_NUMERIC_CHARACTERS"},
      {"select to_char(sysdate, 'DD/MM', 'NLS_DATE_LANGUAGE=PORTUGUESE') from dual",
       "TO_CHAR of a date with NLS parameters"},
      {"select no_such_function(1) from dual", "no such function: NO_SUCH_FUNCTION"},
      {"BEGIN x := 1; END;", "unsupported construct at line 1: block statement beginning with X"},
      {"select greatest() from dual", "invalid number of arguments to GREATEST: 0"},
      {"select least() from dual", "invalid number of arguments to LEAST: 0"},
      {"select substr('a') from dual", "invalid number of arguments to SUBSTR: 1"},
      {"select chr() from dual", "invalid number of arguments to CHR: 0"},
      {"select round(1, 2, 3) from dual", "invalid number of arguments to ROUND: 3"},
      {"select lpad('a', 4001) from dual", "LPAD of 4001 characters exceeds the maximum text length of 4000"},
      {"select lpad('a', 100000000) from dual", "exceeds the maximum text length of 4000"},
      {"select rpad('a', 9999999999, 'x') from dual", "RPAD of 2147483647 characters exceeds the maximum text length"},
  };
  for (const Case& c : cases) {
    try {
      f.Exec(QString::fromUtf8(c.expression));
      ADD_FAILURE() << c.expression;
    } catch (const db::EDatabaseError& e) {
      // The message must hold the fragment and end with "SQL: " and the statement. These
      // statements are single lines, so the whole text appears.
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.text))) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().endsWith(QStringLiteral("SQL: ") + QString::fromUtf8(c.expression)))
          << e.Message().toStdString();
    }
  }
}
