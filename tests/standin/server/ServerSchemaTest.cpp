// The stand-in's schema on the server is the SQLite stand-in's: the same tables, columns, types,
// lengths, defaults and indexes, translated from the one DDL.

#include "standin/Fixture.h"
#include "standin/Sqlite.h"
#include "standin/server/ServerFixture.h"
#include "standin/server/ServerSchema.h"
#include "tests/TestServer.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

using Lines = std::set<std::string>;

// Each row becomes its cells joined by spaces, with NULL written as "-" just as ServerRows writes
// it, so lines from the two engines can be compared. Being a set, the result ignores row order,
// and identical rows count once.
Lines SqliteRows(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  standin::Check(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr), sql);
  standin::Statement statement(raw);
  Lines lines;
  while (sqlite3_step(raw) == SQLITE_ROW) {
    std::string line;
    for (int c = 0; c < sqlite3_column_count(raw); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
      line += (c ? " " : "") + std::string(text ? text : "-");
    }
    lines.insert(line);
  }
  return lines;
}

// Has the same line shape as SqliteRows, built from the server session's rows.
Lines ServerRows(standin::ServerSession& session, const QString& sql) {
  Lines lines;
  for (const auto& row : session.Rows(sql)) {
    QStringList cells;
    for (const QVariant& cell : row) cells << (cell.isNull() ? QStringLiteral("-") : cell.toString());
    lines.insert(cells.join(u' ').toStdString());
  }
  return lines;
}

// What one side holds and the other does not, each line marked with its side.
Lines Difference(const Lines& server, const Lines& sqlite) {
  // The result is empty exactly when both sets hold the same lines, so comparing it with an empty
  // set prints every differing line on failure.
  Lines out;
  for (const std::string& l : server)
    if (!sqlite.count(l)) out.insert("server only: " + l);
  for (const std::string& l : sqlite)
    if (!server.count(l)) out.insert("sqlite only: " + l);
  return out;
}

// Every column as "TABLE COLUMN TYPE NOTNULL DEFAULT", the type in the DDL's own names.
const char* const kSqliteColumns =
    "SELECT upper(m.name), upper(c.name), upper(replace(c.type, ' ', '')), c.\"notnull\" OR c.pk = 1, c.dflt_value"
    "  FROM sqlite_schema m, pragma_table_info(m.name) c WHERE m.type = 'table'";
// Maps the server's types back to the DDL's names. For example, character varying(10) gives
// VARCHAR2(10), numeric(10,2) gives NUMBER(10,2), and a numeric without precision gives plain
// NUMBER, because the NULL precision makes the parenthesised part NULL. A timestamp of precision 0
// gives DATE and one of precision 6 gives DATE(6). A trailing cast is cut from a default, so
// 'X'::character varying reads 'X'. Only base tables count, so views are left out.
const char* const kServerColumns =
    "SELECT upper(table_name), upper(column_name),"
    "       CASE data_type WHEN 'character varying' THEN 'VARCHAR2(' || character_maximum_length || ')'"
    "                      WHEN 'character' THEN 'CHAR(' || character_maximum_length || ')'"
    "                      WHEN 'numeric' THEN 'NUMBER' || coalesce('(' || numeric_precision || ','"
    "                                                                || numeric_scale || ')', '')"
    "                      WHEN 'timestamp without time zone' THEN 'DATE' || coalesce(nullif('(' || datetime_precision "
    "|| ')', '(0)'), '')"
    "                      ELSE data_type END,"
    "       CASE is_nullable WHEN 'NO' THEN 1 ELSE 0 END, regexp_replace(column_default, '::[a-z ]+$', '')"
    "  FROM information_schema.columns c"
    " WHERE table_schema LIKE 'talvo%' AND (table_schema, table_name) IN"
    "       (SELECT table_schema, table_name FROM information_schema.tables WHERE table_type = 'BASE TABLE')";

// Every index as "TABLE NAME COLUMNS UNIQUE", a primary key's named PK.
const char* const kSqliteIndexes =
    "SELECT upper(m.name), CASE i.origin WHEN 'pk' THEN 'PK' ELSE upper(i.name) END,"
    "       (SELECT upper(group_concat(name, ',')) FROM (SELECT name FROM pragma_index_info(i.name) ORDER BY seqno)),"
    "       i.\"unique\""
    "  FROM sqlite_schema m, pragma_index_list(m.name) i WHERE m.type = 'table'";
// Primary keys are named PK on both sides because their names differ between the engines. Columns
// are listed in key order by the ordinality of indkey, and uniqueness becomes 1 or 0 to match
// SQLite's flag.
const char* const kServerIndexes =
    "SELECT upper(t.relname), CASE WHEN x.indisprimary THEN 'PK' ELSE upper(i.relname) END,"
    "       (SELECT upper(string_agg(a.attname, ',' ORDER BY k.n)) FROM unnest(x.indkey) WITH ORDINALITY k(attnum, n)"
    "          JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum),"
    "       CASE WHEN x.indisunique THEN 1 ELSE 0 END"
    "  FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid"
    "  JOIN pg_namespace n ON n.oid = t.relnamespace WHERE n.nspname LIKE 'talvo%'";

TEST(ServerSchema, HoldsTheSqliteStandinsTablesColumnsTypesAndIndexes) {
  standin::Fixture sqlite;
  standin::ServerFixture server(TestServerConninfoFile());
  const Lines columns = SqliteRows(sqlite.Handle(), kSqliteColumns);
  // Guards against an empty or broken query passing the comparison with nothing on either side.
  ASSERT_GT(columns.size(), 300u);
  EXPECT_EQ(Difference(ServerRows(server.Session(), kServerColumns), columns), Lines());
  EXPECT_EQ(Difference(ServerRows(server.Session(), kServerIndexes), SqliteRows(sqlite.Handle(), kSqliteIndexes)),
            Lines());
}

TEST(ServerSchema, KeepsEachTableInTheSchemaItsDdlNamesAndTheRuralPropertyUnderThree) {
  standin::ServerFixture server(TestServerConninfoFile());
  // Lists the schema and type of every relation with this lowercase name, in any schema.
  const auto where = [&](const char* table) {
    return ServerRows(server.Session(), QStringLiteral("SELECT table_schema, table_type FROM information_schema.tables"
                                                       " WHERE table_name = '%1'")
                                            .arg(table));
  };
  EXPECT_EQ(where("nota_saida"), Lines({"talvo_mat BASE TABLE"}));
  EXPECT_EQ(where("config_talvo"), Lines({"talvo BASE TABLE"}));
  EXPECT_EQ(where("inconsistencia_pendente"), Lines({"talvo_fis BASE TABLE"}));
  // The table has one base table and two views of the same name.
  EXPECT_EQ(where("propriedade_rural"), Lines({"talvo_coop BASE TABLE", "talvo_agr VIEW", "talvo_pec VIEW"}));
  // The index is in its table's schema.
  EXPECT_EQ(ServerRows(server.Session(),
                       "SELECT schemaname, tablename FROM pg_indexes WHERE indexname = 'nota_saida_numero'"),
            Lines({"talvo_mat nota_saida"}));

  // The row is written through a view, and the loop reads it back through all three names.
  server.RunScript(
      "INSERT INTO TALVO_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO) VALUES (8, 'FAZENDA AGUA LIMPA')");
  for (const char* schema : {"TALVO_COOP", "TALVO_AGR", "TALVO_PEC"})
    EXPECT_EQ(server.Value(QStringLiteral("SELECT ENDERECO FROM %1.PROPRIEDADE_RURAL").arg(schema)).toString(),
              "FAZENDA AGUA LIMPA")
        << schema;
}

TEST(ServerSchema, TranslatesTheDdlsTriggers) {
  standin::ServerFixture server(TestServerConninfoFile());
  // The first row is accepted; the second is refused by a trigger, RunScript throws, and the count
  // stays at 1.
  server.RunScript("INSERT INTO TALVO.CONFIG_TALVO (CALCULO_FATURAMENTO) VALUES ('METODO_C')");
  EXPECT_THROW(server.RunScript("INSERT INTO TALVO.CONFIG_TALVO (CALCULO_FATURAMENTO) VALUES ('METODO_E')"),
               std::runtime_error);
  EXPECT_EQ(server.Value("SELECT count(*) FROM TALVO.CONFIG_TALVO").toInt(), 1);

  // A slip number written on a title raises its billing type's last one, never lowers it; a type that has
  // none yet takes the title's.
  server.RunScript(R"(
      INSERT INTO TALVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, NUMERO_ULTIMO_BOLETO) VALUES (1, 500), (2, NULL);
      INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ID_ESPECIE_COBRANCA) VALUES (10, 1), (11, 1), (12, 2);
      UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = 640 WHERE SEQUENCIAL_TITULO_RECEBER = 10;
      UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = 320 WHERE SEQUENCIAL_TITULO_RECEBER = 11;
      UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = 7 WHERE SEQUENCIAL_TITULO_RECEBER = 12;
  )");
  // Type 1 starts at 500. Slip 640 raises it to 640, and 320 leaves it there. Type 2 has NULL and
  // takes 7.
  EXPECT_EQ(
      ServerRows(server.Session(), "SELECT ID_ESPECIE_COBRANCA, NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA"),
      Lines({"1 640", "2 7"}));
}

TEST(ServerSchema, TheTranslationRefusesWhatItDoesNotKnowAndKeepsSqlitesNullRules) {
  // Each of these is outside what the translation accepts, and it throws rather than passing them
  // through.
  for (const char* unknown : {
           "CREATE TABLE TALVO.X (A BLOB)",
           "CREATE TABLE TALVO.X (A NUMBER) WITHOUT ROWID",
           "CREATE TABLE TALVO.X AS SELECT * FROM TALVO.Y",
           "CREATE VIEW TALVO.V AS SELECT 1",
           "CREATE TRIGGER TALVO.T BEFORE INSERT ON X BEGIN SELECT RAISE(IGNORE); END",
           "PRAGMA foreign_keys = ON",
       })
    EXPECT_THROW(standin::TranslateDdlStatement(unknown), std::runtime_error) << unknown;

  // The scalar MAX is NULL when an argument is, as on SQLite; the aggregate stays.
  const QString update = standin::TranslateDdlStatement(
      "CREATE TRIGGER TALVO.T AFTER UPDATE OF B ON X BEGIN UPDATE Y SET C = MAX(C, NEW.B), D = (SELECT MAX(E) FROM Z); "
      "END");
  // With C at 5 and NEW.B NULL, the rewritten expression gives NULL, where the server's GREATEST
  // alone would give 5.
  EXPECT_TRUE(update.contains("(CASE WHEN (C) IS NULL OR (NEW.B) IS NULL THEN NULL ELSE GREATEST(C, NEW.B) END)"))
      << update.toStdString();
  // A one-argument MAX in a subquery is the aggregate and is left as it is.
  EXPECT_TRUE(update.contains("SELECT MAX(E) FROM Z")) << update.toStdString();
  // The unqualified table X takes the trigger's own schema.
  EXPECT_TRUE(update.contains("AFTER UPDATE OF B ON TALVO.X")) << update.toStdString();

  // SQLite's IS compares NULLs as values.
  const QString compare = standin::TranslateDdlStatement(
      "CREATE TRIGGER TALVO.T BEFORE UPDATE ON X WHEN NEW.A IS NOT OLD.A AND NEW.B IS NULL AND NEW.C IS NOT NULL"
      " AND NEW.D IS OLD.D AND NEW.E = 'IS NOT' BEGIN SELECT RAISE(ABORT, 'x'); END");
  // IS NOT and IS become the DISTINCT FROM forms, while IS NULL, IS NOT NULL and the quoted 'IS
  // NOT' are left unchanged. The WHEN condition becomes an IF around the trigger's body.
  EXPECT_TRUE(
      compare.contains("IF NEW.A IS DISTINCT FROM OLD.A AND NEW.B IS NULL AND NEW.C IS NOT NULL AND NEW.D IS "
                       "NOT DISTINCT FROM OLD.D AND NEW.E = 'IS NOT' THEN"))
      << compare.toStdString();
}

}  // namespace
