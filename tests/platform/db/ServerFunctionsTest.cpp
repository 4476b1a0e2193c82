#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>

#include "DbFixture.h"
#include "ServerDatabase.h"
#include "platform/db/dialect/PostgresRuntime.h"
#include "platform/db/dialect/Translator.h"
#include "platform/rtl/DateTime.h"

namespace {

// The server's type groups, by the OIDs of its catalog.
bool IsNumberType(Oid t) { return t == 20 || t == 21 || t == 23 || t == 700 || t == 701 || t == 1700; }
bool IsDateType(Oid t) { return t == 1082 || t == 1114 || t == 1184; }

// The tables of the statements' fixture under their Oracle types, on both engines.
class FixtureCatalog : public db::dialect::Catalog {
 public:
  QHash<QString, QString> Columns(const QString&, const QString& table) const override {
    if (table == QLatin1String("T")) return {{"A", "NUMBER"}, {"S", "VARCHAR2(10)"}, {"D", "DATE"}, {"N", "NUMBER"}};
    if (table == QLatin1String("U")) return {{"B", "NUMBER"}, {"E", "DATE"}, {"V", "VARCHAR2(10)"}};
    if (table == QLatin1String("W")) return {{"K", "NUMBER"}};
    return {};
  }
};

std::string ServerText(const QString& oracle) {
  static const FixtureCatalog catalog;
  const db::dialect::Program p = db::dialect::Translate(oracle, &catalog, db::dialect::Engine::Postgres);
  return p.ops.value(0).text.sql.toStdString();
}

// The embedded database's value and the server's are the same: both NULL, or the same number, date or text.
void ExpectSameCell(const db::TField& f, const ServerDatabase::Cell& s) {
  ASSERT_EQ(f.IsNull(), s.null) << "embedded '" << f.AsString().toStdString() << "', server '" << s.text.toStdString()
                                << "'";
  if (s.null) return;
  if (IsNumberType(s.type)) {
    const double server = s.text.toDouble(), embedded = f.AsFloat();
    // The embedded database holds a date as a day number in a double: days between two dates come to
    // within a microsecond there, where the server counts exactly.
    EXPECT_LE(std::fabs(server - embedded), std::max(1e-9, 1e-12 * std::fabs(server)))
        << "embedded " << embedded << ", server " << s.text.toStdString();
  } else if (IsDateType(s.type)) {
    EXPECT_EQ(rtl::ToQDateTime(f.AsDateTime()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(),
              s.text.toStdString());
  } else {
    EXPECT_EQ(f.AsString().toStdString(), s.text.toStdString());
  }
}

// Runs one Oracle query on the embedded database and, translated, on the server: the same rows in the same
// order.
void ExpectSameRows(DbFixture& sqlite, ServerDatabase& server, const QString& oracle) {
  const std::string translated = ServerText(oracle);
  SCOPED_TRACE(oracle.toStdString() + "  ->  " + translated);
  QVector<ServerDatabase::Row> rows;
  try {
    rows = server.Rows(QString::fromStdString(translated));
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the server refused it: " << e.what();
    return;
  }
  db::TQuery& q = sqlite.Open(oracle);
  int n = 0;
  for (; !q.Eof(); q.Next(), ++n) {
    ASSERT_LT(n, rows.size()) << "the embedded database has more rows";
    ASSERT_EQ(q.FieldCount(), rows[n].size());
    for (int c = 0; c < q.FieldCount(); ++c) {
      SCOPED_TRACE("row " + std::to_string(n) + ", column " + std::to_string(c));
      ExpectSameCell(q.Fields(c), rows[n][c]);
    }
  }
  EXPECT_EQ(n, rows.size()) << "the server has more rows";
}

class ServerFunctions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new ServerDatabase(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // `SELECT expression FROM DUAL` on both.
  void Expect(std::initializer_list<const char*> expressions) {
    for (const char* e : expressions)
      ExpectSameRows(sqlite_, *server_, QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(e)));
  }

  static ServerDatabase* server_;
  DbFixture sqlite_;
};

ServerDatabase* ServerFunctions::server_ = nullptr;

}  // namespace

TEST_F(ServerFunctions, TextFunctionsAgreeAtTheirEdges) {
  Expect({
      // positions: 0 is 1, negative counts from the end, past the end and lengths below 1 are NULL
      "SUBSTR('abcdef', 0, 2)",
      "SUBSTR('abcdef', -2)",
      "SUBSTR('abc', 4)",
      "SUBSTR('abc', 5)",
      "SUBSTR('abc', -3)",
      "SUBSTR('abc', -4)",
      "SUBSTR('abc', 1, 0)",
      "SUBSTR('abc', 2, -1)",
      "SUBSTR('abc', 1.9, 1.9)",
      "SUBSTR('abc', 99999999999)",
      "SUBSTR('abc', 2, 99999999999)",
      "SUBSTR(NULL, 1)",
      "SUBSTR('abc', NULL)",
      "SUBSTR('abc', 1, NULL)",
      "SUBSTR(12345, 2, 2)",
      "SUBSTR(-1.5, 1, 2)",
      // INSTR forwards and backwards, overlapping matches, occurrences past the last
      "INSTR('a-b-c', '-', 1, 2)",
      "INSTR('abc', 'z')",
      "INSTR('abcabc', 'c', -1)",
      "INSTR('abcabc', 'c', -1, 2)",
      "INSTR('abcabc', 'c', -1, 3)",
      "INSTR('abcabc', 'b', -3)",
      "INSTR('aaa', 'aa', 1, 2)",
      "INSTR('aaa', 'aa', -1, 2)",
      "INSTR('abc', 'a', 0)",
      "INSTR('abc', 'b', 1, 0)",
      "INSTR('abc', 'c', 5)",
      "INSTR('abc', 'a', -5)",
      "INSTR('abc', NULL)",
      "INSTR(NULL, 'a')",
      "INSTR(1234, '3')",
      "REPLACE('abc', 'b')",
      "REPLACE('b', 'b', '')",
      "REPLACE('abc', NULL, 'x')",
      "REPLACE(NULL, 'a', 'b')",
      "REPLACE('aXbX', 'X', 'yy')",
      "CHR(65)",
      "CHR(NULL)",
      // trims: all blanks is NULL
      "RTRIM('ab   ')",
      "RTRIM('   ')",
      "LTRIM('xxab', 'x')",
      "RTRIM('abxyx', 'xy')",
      "TRIM('  a b  ')",
      "TRIM('   ')",
      "LTRIM(NULL)",
      "RTRIM('ab', NULL)",
      // padding: '' is NULL, a length below 1 is NULL, longer texts are cut
      "LPAD('7', 3, '0')",
      "LPAD('', 3, '0')",
      "LPAD('abcd', 2)",
      "LPAD('a', 0)",
      "LPAD('a', -1)",
      "LPAD('a', 6, 'xy')",
      "RPAD('a', 4, 'xy')",
      "RPAD('abc', 2)",
      "LPAD(123, 6, '0')",
      "LPAD('a', 3, NULL)",
      "LPAD('a', 2.7, '0')",
      "LPAD('a', 4000, '0')",
      "UPPER('ação')",
      "LOWER('AÇÃO')",
      "UPPER(NULL)",
      "LENGTH('abc')",
      "LENGTH('')",
      "LENGTH(12.5)",
      "LENGTH('ção')",
      "TRANSLATE('a-b.c', '-.', ' ')",
      "TRANSLATE('abc', 'abc', 'x')",
      "TRANSLATE('abc', 'b', '')",
      "TRANSLATE('aab', 'aa', 'xy')",
  });
}

TEST_F(ServerFunctions, ConcatenationAndNullsAgree) {
  Expect({
      "'A' || NULL || 'B'",
      "NULL || NULL",
      "'' || ''",
      "'x' || 7 / 2",
      "'n' || 0.5",
      "'v' || -1.25",
      "'v' || -0.5",
      "1 || 2",
      "'a' || 1234567890123",
      "NVL('', 'x')",
      "NVL(NULL, 2)",
      "DECODE(NULL, NULL, 'n', 'x')",
      "DECODE(1, 2, 'a')",
      "DECODE(2, 1, 'a', 2, 'b', 'c')",
      "DECODE(1, 1, '', 'x')",
      "NVL2(NULL, 1, 2)",
      "NVL2('a', 1, 2)",
      "GREATEST(1, 5, 3)",
      "GREATEST(1, NULL, 3)",
      "LEAST(2, 1.5)",
      "LEAST(NULL, 1)",
      "GREATEST('a', 'b', 'ab')",
      "LEAST('b', 'ab')",
      "GREATEST(-1, -2)",
  });
}

TEST_F(ServerFunctions, NumbersFormatAndRoundAlike) {
  Expect({
      // every mask the library uses, and their overflows
      "TO_CHAR(5, '09')",
      "TO_CHAR(1234.5, '09')",
      "TO_CHAR(-5, '09')",
      "TO_CHAR(0, '09')",
      "TO_CHAR(99.5, '09')",
      "TO_CHAR(12.5, '990.00')",
      "TO_CHAR(0.5, '990.00')",
      "TO_CHAR(-0.5, '990.00')",
      "TO_CHAR(0, '990.00')",
      "TO_CHAR(1234.5, '990.00')",
      "TO_CHAR(999.995, '990.00')",
      "TO_CHAR(-0.004, '990.00')",
      "TO_CHAR(12.345, '990.00')",
      "TO_CHAR(-12.345, '990.00')",
      "TO_CHAR(-3, '9999')",
      "TO_CHAR(0, '9999')",
      "TO_CHAR(0.5, '9999')",
      "TO_CHAR(-0.4, '9999')",
      "TO_CHAR(9999, '9999')",
      "TO_CHAR(10000, '9999')",
      "TO_CHAR(-9999, '9999')",
      "TO_CHAR(7, '9999.9')",
      "TO_CHAR(12.25, '9999.9')",
      "TO_CHAR(-12.25, '9999.9')",
      "TO_CHAR(0.04, '9999.9')",
      "TO_CHAR(12345.6, '9999.9')",
      "TO_CHAR(1234567, '9999999')",
      "TO_CHAR(12345678, '9999999')",
      "TO_CHAR(12345, '999')",
      "TO_CHAR(1234.5, '999G999G990D000', 'NLS_Numeric_characters=,.')",
      "TO_CHAR(-1234567.8915, '999G999G990D000', 'NLS_Numeric_characters=,.')",
      "TO_CHAR(0.5, '999G999G990D000', 'NLS_Numeric_characters=,.')",
      "TO_CHAR(1234567890, '999G999G990D000', 'NLS_Numeric_characters=,.')",
      "TO_CHAR(1234.5, 'FM999G990D00')",
      "TO_CHAR(1234.5, 'FM999G990D00', 'NLS_NUMERIC_CHARACTERS = ''.,''')",
      "TO_CHAR(-1234.56, '999G990D00')",
      "TO_CHAR(12, '999G990D00')",
      "TO_CHAR(1234.5, '9,999.99')",
      "TO_CHAR(NULL, '09')",
      "TO_CHAR(5, NULL)",
      "TO_CHAR(5, '09', NULL)",
      "TO_CHAR('12,5', '990.00')",
      // no mask: the shortest form, ',' for the point, no zero before it
      "TO_CHAR(123)",
      "TO_CHAR(0.5)",
      "TO_CHAR(-0.5)",
      "TO_CHAR(1234.5)",
      "TO_CHAR(-1234.25)",
      "TO_CHAR(0)",
      "TO_CHAR(NULL)",
      "TO_CHAR('abc')",
      "TO_NUMBER('1234,5')",
      "TO_NUMBER(' 12 ')",
      "TO_NUMBER('1.5')",
      "TO_NUMBER('-,5')",
      "TO_NUMBER(NULL)",
      "TO_NUMBER(7)",
      // rounding halves away from zero; places below zero
      "ROUND(2.5)",
      "ROUND(-2.5)",
      "ROUND(0.125, 2)",
      "ROUND(-0.125, 2)",
      "ROUND(2.675, 2)",
      "ROUND(1234.5, -2)",
      "ROUND(1250, -2)",
      "ROUND(-1250, -2)",
      "ROUND(1.5, NULL)",
      "ROUND(NULL)",
      "ROUND('2,5')",
      "ROUND(1.23456, 1.9)",
      "TRUNC(2.79, 1)",
      "TRUNC(-2.79)",
      "TRUNC(1234.5, -2)",
      "TRUNC(-1234.5, -2)",
      "TRUNC('12,7')",
      "TRUNC('-12,7', 0)",
      "TRUNC(5, 9999)",
      "TRUNC(5, -9999)",
      "TRUNC(NULL, 1)",
      "7 / 2",
      "-7 / 2 / 2",
      "ROUND(2280 * 17 / 100, 2)",
      "1 / 3",
      "TRUNC(10 / 4)",
  });
}

TEST_F(ServerFunctions, DatesAgree) {
  Expect({
      "TO_DATE('15/03/2024')",
      "TO_DATE('15/03/2024 13:05:09')",
      "TO_DATE('2024-03-15', 'YYYY-MM-DD')",
      "TO_DATE('15/03/24', 'DD/MM/YY')",
      "TO_DATE('1/3/2024', 'DD/MM/YYYY')",
      "TO_DATE(NULL)",
      "TO_CHAR(TO_DATE('15/03/2024 13:05:09', 'DD/MM/YYYY HH24:MI:SS'), 'HH24:MI:SS')",
      "TO_CHAR(TO_DATE('15/03/2024'), 'DD/MM/YYYY HH24:MI:SS')",
      "TO_CHAR(TO_DATE('15/03/2024'), 'DD')",
      "TO_CHAR(TO_DATE('15/03/2024'))",
      "TO_CHAR(TO_DATE('05/01/2024 00:30:00'), 'HH12 HH MI SS')",
      "TO_CHAR(TO_DATE('05/01/2024 13:30:00'), 'HH12')",
      "TO_CHAR(TO_DATE('05/03/2024'), 'MONTH MON YY RRRR')",
      "TO_CHAR(TO_DATE('05/03/2024'), 'DD \"de\" MM')",
      "TO_CHAR(TO_DATE('05/03/2024'), 'dd/mm/yyyy')",
      "TRUNC(TO_DATE('15/03/2024 13:05:09'))",
      "TRUNC(TO_DATE('15/03/2024 13:05:09'), 'MM')",
      "TRUNC(TO_DATE('15/03/2024 13:05:09'), 'YYYY')",
      "TRUNC(TO_DATE('15/03/2024 13:05:09'), 'HH24')",
      "TRUNC(TO_DATE('15/03/2024 13:05:09'), 'MI')",
      "ROUND(TO_DATE('15/03/2024 12:00:00'))",
      "ROUND(TO_DATE('15/03/2024 11:59:59'))",
      "TO_DATE('15/03/2024') - TO_DATE('10/03/2024')",
      "TO_DATE('15/03/2024 12:00:00') - TO_DATE('10/03/2024')",
      "TO_DATE('15/03/2024') + 20",
      "TO_DATE('28/02/2024') + 1",
      "TO_DATE('15/03/2024') - 15",
      "TO_DATE('15/03/2024') + 0.5",
      "USER",
  });
}

// The shapes the server takes only rewritten (joins, UNIONs with NULLs, conversions Oracle makes by itself,
// date arithmetic, unnamed subqueries) give the embedded database's rows.
TEST_F(ServerFunctions, StatementsOverTablesGiveTheSameRows) {
  static bool made = false;
  if (!made) {
    server_->Run(QStringLiteral(
        "CREATE TEMP TABLE T (A numeric, S varchar(10), D timestamp(0), N numeric);"
        "CREATE TEMP TABLE U (B numeric, E timestamp(0), V varchar(10)); CREATE TEMP TABLE W (K numeric);"));
    made = true;
  }
  sqlite_.Script(
      "CREATE TEMP TABLE T (A NUMBER, S VARCHAR2(10), D DATE, N NUMBER);"
      "CREATE TEMP TABLE U (B NUMBER, E DATE, V VARCHAR2(10)); CREATE TEMP TABLE W (K NUMBER);");
  for (const char* insert : {
           "DELETE T",
           "DELETE U",
           "DELETE W",
           "INSERT INTO T VALUES (1, '1', TO_DATE('15/03/2024 13:05:09'), 30)",
           "INSERT INTO T VALUES (2, '7', TO_DATE('29/02/2024'), 1)",
           "INSERT INTO T VALUES (3, NULL, NULL, NULL)",
           "INSERT INTO T VALUES (4, '04', TO_DATE('31/12/2024 23:59:59'), 0.5)",
           "INSERT INTO U VALUES (1, TO_DATE('10/03/2024'), 'x')",
           "INSERT INTO U VALUES (4, TO_DATE('01/01/2025 12:00:00'), '4')",
           "INSERT INTO W VALUES (1)",
           "INSERT INTO W VALUES (2)",
           "INSERT INTO W VALUES (4)",
       }) {
    sqlite_.Exec(QString::fromUtf8(insert));
    server_->Run(QString::fromStdString(ServerText(QString::fromUtf8(insert))));
  }
  for (const char* query : {
           "select t.a, u.b, u.v from t, u, w where t.a = u.b(+) and w.k = t.a order by t.a",
           "select t.a, nvl(u.v, 'none') from t, w, u where w.k = t.a and u.b(+) = w.k and u.v(+) = 'x' order by 1",
           "select a, s, d from t union select distinct null, null, null from u order by 1",
           "select distinct null x, null y from w union all select a, s from t order by 1, 2",
           "select a from t where s = a order by a",
           "select a from t where a = s || null order by a",
           "select t.a from t, u where substr(t.s, 1, 1) = u.b order by 1",
           "select a, d + n, d - 1, d + 1 + n from t order by a",
           "select t.a, t.d - u.e, u.e - t.d from t, u where t.a = u.b order by 1",
           "select count(*) from (select a from t where a > 1)",
           "select x.a, y.k from (select a from t) x, (select k from w) y where x.a = y.k order by 1",
           "select decode(s, 1, 'one', 7, 'seven', 'other'), decode(s, '04', 'four') from t order by a",
           "select a || '-' || s || '-' || n, nvl(s, 'none'), s || null from t order by a",
           "select to_char(d, 'DD/MM/YYYY HH24:MI:SS'), to_char(n, '990.00'), trunc(d), round(n) from t order by a",
           "select greatest(a, n), least(a, n) from t order by a",
           "select a from t where d > to_date('01/03/2024') order by a",
       }) {
    ExpectSameRows(sqlite_, *server_, QString::fromUtf8(query));
  }
}

// What Oracle refuses, both refuse.
TEST_F(ServerFunctions, RefusalsAgree) {
  for (const char* e : {"LPAD('a', 4001)", "TO_NUMBER('abc')", "TO_NUMBER('1,2.3')", "TO_CHAR(1, 'X9')",
                        "TO_CHAR(1, '9', 'NLS_DATE_LANGUAGE=x')", "TO_CHAR(1, '9', 'NLS_NUMERIC_CHARACTERS=,,')",
                        "TO_DATE('31/02/2024')", "TO_DATE('15/03/2024 25:00:00')", "TO_DATE('15-03', 'DD/MM/YYYY')",
                        "TRUNC(TO_DATE('15/03/2024'), 'Q')", "ROUND(TO_DATE('15/03/2024'), 'MM')"}) {
    const QString oracle = QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(e));
    EXPECT_ANY_THROW(sqlite_.Open(oracle)) << e;
    EXPECT_ANY_THROW(server_->One(QString::fromStdString(ServerText(oracle)))) << e;
  }
}

// The script can run again over an installed runtime, and records the version a connection checks.
TEST_F(ServerFunctions, TheRuntimeInstallsAgainAndRecordsItsVersion) {
  server_->Run(QStringLiteral("BEGIN;\n") + db::dialect::PostgresRuntimeSql() + QStringLiteral("\nCOMMIT;"));
  EXPECT_EQ(server_->One(db::dialect::PostgresRuntimeVersionQuery()).text.toInt(),
            db::dialect::PostgresRuntimeVersion());
  server_->Run(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(QLatin1String(db::dialect::kPostgresRuntimeSchema)));
  EXPECT_EQ(server_->One(db::dialect::PostgresRuntimeVersionQuery()).text, "0");
  server_->Run(QStringLiteral("BEGIN;\n") + db::dialect::PostgresRuntimeSql() + QStringLiteral("\nCOMMIT;"));
  EXPECT_EQ(server_->One(db::dialect::PostgresRuntimeVersionQuery()).text.toInt(),
            db::dialect::PostgresRuntimeVersion());
}
