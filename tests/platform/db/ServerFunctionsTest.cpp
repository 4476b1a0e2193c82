/*
 * Compares the embedded database with a PostgreSQL server on the same application-dialect queries,
 * each reached through its own driver. This checks that the translator's rewrites and the server
 * runtime's functions give the embedded database's rows. ServerFunctions opens one server database
 * per suite through ServerDb, wraps its PgConnection in a TDatabase named Server_Base, and gives
 * each test a fresh DbFixture and a TQuery bound to that name. Expect wraps each expression in
 * SELECT … FROM DUAL and hands it to ExpectSameRows, which opens it on both sides and compares row
 * by row through ExpectSameField. RawValue sends untranslated SQL, for the server's tables, the
 * runtime's reinstall and the inlining check.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>

#include "DbFixture.h"
#include "ServerDb.h"
#include "platform/db/dialect/PostgresRuntime.h"
#include "platform/db/dialect/Translator.h"
#include "platform/rtl/DateTime.h"

namespace {

// The tables of the statements' fixture under their Oracle types, on both engines.
class FixtureCatalog : public db::dialect::Catalog {
 public:
  // Answers only for the three fixture tables T, U and W, matched by exact upper-case name
  // whatever the schema. Any other table gets no columns.
  QHash<QString, QString> Columns(const QString&, const QString& table) const override {
    if (table == QLatin1String("T")) return {{"A", "NUMBER"}, {"S", "VARCHAR2(10)"}, {"D", "DATE"}, {"N", "NUMBER"}};
    if (table == QLatin1String("U")) return {{"B", "NUMBER"}, {"E", "DATE"}, {"V", "VARCHAR2(10)"}};
    if (table == QLatin1String("W")) return {{"K", "NUMBER"}};
    return {};
  }
};

// Used only for the trace message: the first op's server text, or an empty text when the program
// has no ops.
std::string ServerText(const QString& oracle) {
  static const FixtureCatalog catalog;
  const db::dialect::Program p = db::dialect::Translate(oracle, &catalog, db::dialect::Engine::Postgres);
  return p.ops.value(0).text.sql.toStdString();
}

// The embedded database's value and the server's are the same: both NULL, or the same date, number or text.
void ExpectSameField(const db::TField& embedded, const db::TField& server) {
  // ASSERT ends the comparison here, since the checks below read values only when neither side is
  // NULL.
  ASSERT_EQ(embedded.IsNull(), server.IsNull())
      << "embedded '" << embedded.AsString().toStdString() << "', server '" << server.AsString().toStdString() << "'";
  if (server.IsNull()) return;
  // The numeric branch is chosen by the server's variant type alone; the embedded side's type is
  // not consulted there.
  const rtl::VarType type = server.AsVariant().Type();
  if (server.IsDate() || embedded.IsDate()) {
    // The embedded database computes a date as a day number in a double: to the second.
    EXPECT_EQ(std::llround(embedded.AsDateTime() * 86400.0), std::llround(server.AsDateTime() * 86400.0))
        << "embedded " << embedded.AsString().toStdString() << ", server " << server.AsString().toStdString();
  } else if (type == rtl::varDouble || type == rtl::varInteger || type == rtl::varInt64) {
    // Days between two such dates come to within a microsecond there, where the server counts exactly.
    const double a = embedded.AsFloat(), b = server.AsFloat();
    // The tolerance is absolute 1e-9 for small values and relative 1e-12 for large ones. For b = 2
    // the bound stays 1e-9; for b = 1e6 it becomes 1e-6.
    EXPECT_LE(std::fabs(a - b), std::max(1e-9, 1e-12 * std::fabs(b)))
        << "embedded " << embedded.AsString().toStdString() << ", server " << server.AsString().toStdString();
  } else {
    // Everything else, texts included, must match exactly as strings.
    EXPECT_EQ(embedded.AsString().toStdString(), server.AsString().toStdString());
  }
}

// Runs one Oracle query on the embedded database and on the server, each through its driver: the same rows
// in the same order.
void ExpectSameRows(DbFixture& sqlite, db::TQuery& server, const QString& oracle) {
  // Every failure inside shows the application text beside its server translation.
  SCOPED_TRACE(oracle.toStdString() + "  ->  " + ServerText(oracle));
  // The one per-test query is closed and given the new text each time.
  server.Close();
  server.SQL().SetText(oracle);
  // A refusal by the server counts as one failure, and the embedded side is then not run.
  try {
    server.Open();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the server refused it: " << e.what();
    return;
  }
  db::TQuery& q = sqlite.Open(oracle);
  int n = 0;
  // Both cursors advance together until either ends. Both must then be at their end, so a
  // difference in row count fails even when every shared row matched.
  for (; !q.Eof() && !server.Eof(); q.Next(), server.Next(), ++n) {
    ASSERT_EQ(q.FieldCount(), server.FieldCount());
    for (int c = 0; c < q.FieldCount(); ++c) {
      SCOPED_TRACE("row " + std::to_string(n) + ", column " + std::to_string(c));
      ExpectSameField(q.Fields(c), server.Fields(c));
    }
  }
  EXPECT_TRUE(q.Eof()) << "the embedded database has more rows than " << n;
  EXPECT_TRUE(server.Eof()) << "the server has more rows than " << n;
}

// The first cell of a statement run on the server as it stands, untranslated, as text.
QString RawValue(db::PgConnection& connection, const QString& sql) {
  // The text goes to the server exactly as written, through the connection's native handle, with
  // no driver or translator in between.
  PGresult* r = PQexec(connection.Native(), sql.toUtf8().constData());
  const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
  const std::string why = PQresultErrorMessage(r);
  // A command, or a query with no rows, gives an empty QString.
  const QString value = ok && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
  PQclear(r);
  // The result is freed before the server's message is thrown.
  if (!ok) throw std::runtime_error(why);
  return value;
}

class ServerFunctions : public ::testing::Test {
 protected:
  // One server database for the suite, through the server driver, beside an embedded one per test.
  static void SetUpTestSuite() {
    // The statics outlive every test of the suite, so the suite keeps one server database.
    // TearDownTestSuite deletes them in reverse order: the TDatabase before the connection it was
    // given, and the connection before serverDb_.
    serverDb_ = new ServerDb();
    // release hands the connection to the raw static pointer, which TearDownTestSuite deletes.
    connection_ = serverDb_->Connect().release();
    database_ = new db::TDatabase();
    database_->SetDatabaseName(QStringLiteral("Server_Base"));
    // Each test's TQuery finds this database by the name Server_Base.
    database_->SetHandle(connection_);
  }
  static void TearDownTestSuite() {
    delete database_;
    delete connection_;
    delete serverDb_;
  }
  void SetUp() override {
    // A fresh query per test, bound by name to the suite's server database.
    server_ = new db::TQuery(&owner_);
    server_->SetDatabaseName(QStringLiteral("Server_Base"));
  }
  // `SELECT expression FROM DUAL` on both.
  void Expect(std::initializer_list<const char*> expressions) {
    for (const char* e : expressions)
      ExpectSameRows(sqlite_, *server_, QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(e)));
  }
  // Goes through the server driver, so the inserts are translated just as the queries are.
  void ExecOnServer(const QString& oracle) {
    server_->Close();
    server_->SQL().SetText(oracle);
    server_->ExecSQL();
  }

  static ServerDb* serverDb_;
  static db::PgConnection* connection_;
  static db::TDatabase* database_;
  DbFixture sqlite_;
  rtl::TComponent owner_;
  db::TQuery* server_ = nullptr;
};

ServerDb* ServerFunctions::serverDb_ = nullptr;
db::PgConnection* ServerFunctions::connection_ = nullptr;
db::TDatabase* ServerFunctions::database_ = nullptr;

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
  // The server's temporary tables last as long as the suite's one connection, so they are made
  // once per process. sqlite_ belongs to each new fixture, so its tables are made on every run of
  // the test.
  static bool made = false;
  if (!made) {
    RawValue(*connection_,
             QStringLiteral(
                 "CREATE TEMP TABLE T (A numeric, S varchar(10), D timestamp(0), N numeric);"
                 "CREATE TEMP TABLE U (B numeric, E timestamp(0), V varchar(10)); CREATE TEMP TABLE W (K numeric);"));
    made = true;
  }
  // The same tables under their application types, matching what FixtureCatalog tells the
  // translator.
  sqlite_.Script(
      "CREATE TEMP TABLE T (A NUMBER, S VARCHAR2(10), D DATE, N NUMBER);"
      "CREATE TEMP TABLE U (B NUMBER, E DATE, V VARCHAR2(10)); CREATE TEMP TABLE W (K NUMBER);");
  // Each statement goes to both sides in the same order. The DELETEs first empty the rows an
  // earlier run in this process left on the server.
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
    ExecOnServer(QString::fromUtf8(insert));
  }
  // Every query either has ORDER BY or returns one row, since ExpectSameRows compares rows in
  // order.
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
           "select greatest(a, n), least(a, n), greatest(a, n, 2), least(2, a, n) from t order by a",
           "select a from t where d > to_date('01/03/2024') order by a",
       }) {
    ExpectSameRows(sqlite_, *server_, QString::fromUtf8(query));
  }
}

// What Oracle refuses, both refuse.
TEST_F(ServerFunctions, RefusalsAgree) {
  // Each expression must throw on both sides. What is thrown, and its message, are not compared.
  for (const char* e : {"LPAD('a', 4001)", "TO_NUMBER('abc')", "TO_NUMBER('1,2.3')", "TO_CHAR(1, 'X9')",
                        "TO_CHAR(1, '9', 'NLS_DATE_LANGUAGE=x')", "TO_CHAR(1, '9', 'NLS_NUMERIC_CHARACTERS=,,')",
                        "TO_DATE('31/02/2024')", "TO_DATE('15/03/2024 25:00:00')", "TO_DATE('15-03', 'DD/MM/YYYY')",
                        "TRUNC(TO_DATE('15/03/2024'), 'Q')", "ROUND(TO_DATE('15/03/2024'), 'MM')"}) {
    const QString oracle = QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(e));
    EXPECT_ANY_THROW(sqlite_.Open(oracle)) << e;
    // The query is closed and reused so that each refusal is tried on its own.
    server_->Close();
    server_->SQL().SetText(oracle);
    EXPECT_ANY_THROW(server_->Open()) << e;
  }
}

// The script can run again over an installed runtime, and records the version a connection checks.
TEST_F(ServerFunctions, TheRuntimeInstallsAgainAndRecordsItsVersion) {
  // Wrapped as ServerDatabase installs it: the whole script in one transaction.
  const QString install = QStringLiteral("BEGIN;\n") + db::dialect::PostgresRuntimeSql() + QStringLiteral("\nCOMMIT;");
  const QString version = QString::number(db::dialect::PostgresRuntimeVersion());
  // The version must already be recorded by the suite's install, and a second install must leave
  // it unchanged.
  EXPECT_EQ(RawValue(*connection_, db::dialect::PostgresRuntimeVersionQuery()), version);
  RawValue(*connection_, install);
  EXPECT_EQ(RawValue(*connection_, db::dialect::PostgresRuntimeVersionQuery()), version);
  // With the schema gone, the version query must answer "0" rather than fail, and the next install
  // must rebuild the schema and its version.
  RawValue(*connection_,
           QStringLiteral("DROP SCHEMA %1 CASCADE").arg(QLatin1String(db::dialect::kPostgresRuntimeSchema)));
  EXPECT_EQ(RawValue(*connection_, db::dialect::PostgresRuntimeVersionQuery()), "0");
  RawValue(*connection_, install);
  EXPECT_EQ(RawValue(*connection_, db::dialect::PostgresRuntimeVersionQuery()), version);
  // A runtime function still agrees with the embedded database after the reinstall.
  Expect({"LPAD('7', 3, '0')"});
}

// The server runs a function of SQL's own as part of the statement that calls it only when it can inline it;
// any other it plans again at every statement that calls it, which made a print's updates cost several times
// their work. Every SQL function of the runtime, called with its arguments taken from a row, is inlined: the
// server counts no call of it.
TEST_F(ServerFunctions, TheRuntimesSqlFunctionsRunInsideTheirStatements) {
  // One row holding a value of each argument type the generated calls draw on, under the column
  // names the generated calls use.
  RawValue(*connection_,
           QStringLiteral("CREATE TEMP TABLE inlining_row AS SELECT 1::numeric n, 1::integer i, 1::float8 f, "
                          "true b, '2026-01-02 03:04:05'::timestamp d, '{9}'::text[] a, '9'::text t, "
                          "'NLS_NUMERIC_CHARACTERS = '',.'''::text nls, 'DD/MM/YYYY'::text dmodel"));
  // For every SQL-language function in the runtime schema, this builds a call that passes one of
  // inlining_row's columns per argument, chosen by argument type. Arguments named nls, and a model
  // argument after a timestamp first argument, get their own columns. A variadic last argument is
  // preceded by VARIADIC. Rows are ordered by signature, and the signature is kept for the trace.
  PGresult* calls = PQexec(
      connection_->Native(),
      QStringLiteral(
          "SELECT p.oid, p.oid::regprocedure::text, format('SELECT %1.%I(%s) FROM pg_temp.inlining_row', p.proname, "
          "  (SELECT string_agg(CASE WHEN p.provariadic <> 0 AND k = p.pronargs THEN 'VARIADIC ' ELSE '' END || "
          "     CASE WHEN p.proargnames[k] = 'nls' THEN 'nls' "
          "          WHEN p.proargnames[k] = 'model' AND p.proargtypes[0] = 'timestamp'::regtype THEN 'dmodel' "
          "          ELSE CASE format_type(ty, NULL) WHEN 'numeric' THEN 'n' WHEN 'anycompatible' THEN 'n' "
          "            WHEN 'integer' THEN 'i' "
          "            WHEN 'double precision' THEN 'f' WHEN 'boolean' THEN 'b' "
          "            WHEN 'timestamp without time zone' THEN 'd' WHEN 'text[]' THEN 'a' WHEN 'text' THEN 't' "
          "            WHEN 'character varying' THEN 't::varchar' END END, ', ' ORDER BY k) "
          "     FROM unnest(p.proargtypes::oid[]) WITH ORDINALITY u(ty, k))) "
          "  FROM pg_proc p JOIN pg_namespace s ON s.oid = p.pronamespace JOIN pg_language l ON l.oid = p.prolang "
          " WHERE s.nspname = '%1' AND l.lanname = 'sql' ORDER BY 2")
          .arg(QLatin1String(db::dialect::kPostgresRuntimeSchema))
          .toUtf8()
          .constData());
  ASSERT_EQ(PQresultStatus(calls), PGRES_TUPLES_OK) << PQresultErrorMessage(calls);
  // More than 20 rows guards against a catalog query that matches nothing and would let the loop
  // pass without checking anything.
  ASSERT_GT(PQntuples(calls), 20);
  for (int row = 0; row < PQntuples(calls); ++row) {
    const QString oid = QString::fromUtf8(PQgetvalue(calls, row, 0)),
                  call = QString::fromUtf8(PQgetvalue(calls, row, 2));
    SCOPED_TRACE(PQgetvalue(calls, row, 1));
    // The session's counts not yet reported, which earlier calls may have left: the call adds none.
    const QString count = QStringLiteral("SELECT coalesce(pg_stat_get_xact_function_calls(%1), 0)").arg(oid);
    // track_functions is set only for this transaction, and the counts read are the transaction's
    // own. So each function's before and after come from one transaction, and the rollback undoes
    // both the setting and the call.
    RawValue(*connection_, QStringLiteral("BEGIN"));
    RawValue(*connection_, QStringLiteral("SET LOCAL track_functions = 'all'"));
    const QString before = RawValue(*connection_, count);
    EXPECT_NO_THROW(RawValue(*connection_, call)) << call.toStdString();
    const QString after = RawValue(*connection_, count);
    RawValue(*connection_, QStringLiteral("ROLLBACK"));
    // An inlined function is never called as a function, so its count stays as it was. A counted
    // call means the server ran the function apart from the statement.
    EXPECT_EQ(after, before) << "not inlined: " << call.toStdString();
  }
  PQclear(calls);
  // The table is dropped so the suite's other tests see the session as it was.
  RawValue(*connection_, QStringLiteral("DROP TABLE pg_temp.inlining_row"));
}
