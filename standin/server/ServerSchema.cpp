#include "standin/server/ServerSchema.h"

#include "platform/db/dialect/PostgresRuntime.h"
#include "platform/db/dialect/SchemaNames.h"
#include "standin/DdlText.h"
#include "standin/Schema.h"

#include <QRegularExpression>

#include <stdexcept>
#include <utility>
#include <vector>

namespace standin {
namespace {

// The DDL's keywords may be in any case, and `.` spans line breaks, so the index and trigger
// patterns can take statements written over several lines.
constexpr auto kCaseless = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// Tables that the library's statements name under schemas other than their own: the SQLite file holds a
// table by its bare name, so there every schema reaches it; on the server the others get a view.
const std::vector<std::pair<QString, QStringList>>& AlsoNamedUnder() {
  static const std::vector<std::pair<QString, QStringList>> tables = {
      {QStringLiteral("TALVO_COOP.PROPRIEDADE_RURAL"), {QStringLiteral("TALVO_AGR"), QStringLiteral("TALVO_PEC")}},
  };
  return tables;
}

// Schemas that hold stored routines and no table.
const QStringList& RoutineSchemas() {
  // These get a CREATE SCHEMA and a place in the search path through ServerSchemas, though no
  // table of the DDL names them.
  static const QStringList schemas = {QStringLiteral("TALVO_PCP")};
  return schemas;
}

// Being noreturn lets ServerType and TranslateDdlStatement end on this call without a return. The
// message carries the offending statement with its whitespace collapsed and cut to 200 characters.
[[noreturn]] void Untranslatable(const QString& what, const QString& statement) {
  throw std::runtime_error(
      QStringLiteral("server schema: %1 in: %2").arg(what, statement.simplified().left(200)).toStdString());
}

// A column's type on the server; `type` and `size` (with its parentheses, possibly empty) as declared.
QString ServerType(const QString& type, const QString& size, const QString& statement) {
  const QString t = type.toUpper();
  // Accepts sizes such as "(20)" or "( 20 CHAR )" and keeps only the number, so VARCHAR2(20 BYTE)
  // becomes varchar(20).
  static const QRegularExpression textSize(R"(\(\s*(\d+)(?:\s+(?:BYTE|CHAR))?\s*\))", kCaseless);
  // Precision and scale are kept as written: "NUMBER (15,2)" gives numeric(15,2), and a bare
  // NUMBER gives numeric.
  if (t == u"NUMBER" || t == u"NUMERIC" || t == u"DECIMAL") return QStringLiteral("numeric") + size.simplified();
  if (t == u"VARCHAR2" || t == u"VARCHAR" || t == u"NVARCHAR2") {
    if (size.isEmpty()) return QStringLiteral("varchar");
    const auto m = textSize.match(size);
    if (!m.hasMatch()) Untranslatable(QStringLiteral("text length ") + size, statement);
    return QStringLiteral("varchar(%1)").arg(m.captured(1));
  }
  if (t == u"CHAR" || t == u"NCHAR") {
    // CHAR with no size counts as CHAR(1).
    const auto m = textSize.match(size.isEmpty() ? QStringLiteral("(1)") : size);
    if (!m.hasMatch()) Untranslatable(QStringLiteral("text length ") + size, statement);
    return QStringLiteral("char(%1)").arg(m.captured(1));
  }
  // DATE keeps its time of day to the second. A DATE with a size falls through to the error below.
  if (t == u"DATE" && size.isEmpty()) return QStringLiteral("timestamp(0)");
  Untranslatable(QStringLiteral("the type ") + type + size, statement);
}

QString CreateTable(const QString& statement, const QString& name, qsizetype open) {
  // Table constraints are copied with their whitespace collapsed and are not translated.
  static const QRegularExpression constraint(R"(^\s*(PRIMARY|UNIQUE|CHECK|CONSTRAINT|FOREIGN)\b)", kCaseless);
  // Captures the column name, the type, an optional parenthesised size, and the rest. The rest
  // (DEFAULT, NOT NULL) is kept verbatim: "VALOR NUMBER(15,2) DEFAULT 0" becomes "VALOR
  // numeric(15,2) DEFAULT 0".
  static const QRegularExpression column(R"(^\s*(\w+)\s+(\w+)(\s*\([^)]*\))?(.*)$)", kCaseless);
  qsizetype close = 0;
  QStringList items;
  for (const QString& item : ddl::Items(statement, open, close)) {
    if (constraint.match(item).hasMatch()) {
      items << item.simplified();
      continue;
    }
    const auto m = column.match(item);
    if (!m.hasMatch()) Untranslatable(QStringLiteral("a column definition"), statement);
    items << (m.captured(1) + u' ' + ServerType(m.captured(2), m.captured(3), statement) + u' ' + m.captured(4))
                 .simplified();
  }
  // Any text after the closing parenthesis of the column list is refused rather than silently
  // dropped.
  if (!statement.mid(close + 1).trimmed().isEmpty()) Untranslatable(QStringLiteral("table options"), statement);
  return QStringLiteral("CREATE TABLE %1 (\n    %2\n)").arg(name, items.join(QStringLiteral(",\n    ")));
}

// SQLite's scalar MAX(a, b, ...) and MIN(...) are NULL when any argument is; GREATEST and LEAST skip
// NULLs, so the NULL case is kept apart.
QString ScalarMinMax(const QString& s) {
  static const QRegularExpression call(R"(\b(MAX|MIN)\s*\()", QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype i = 0;
  while (i < s.size()) {
    // Spans that ddl::Skip steps over are copied untouched, so a MAX( inside them is never
    // rewritten.
    const qsizetype past = ddl::Skip(s, i);
    if (past != i) {
      out += s.mid(i, past - i);
      i = past;
      continue;
    }
    const auto m = call.match(s, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    // A name ending in MAX or MIN, or a qualified call such as x.max(, is copied one character at
    // a time and left alone.
    if (!m.hasMatch() || (i > 0 && (s[i - 1].isLetterOrNumber() || s[i - 1] == u'_' || s[i - 1] == u'.'))) {
      out += s[i++];
      continue;
    }
    qsizetype close = 0;
    const QStringList arguments = ddl::Items(s, m.capturedEnd() - 1, close);
    // One argument means the aggregate. Only its name and the opening parenthesis are copied, and
    // scanning resumes inside, so scalar calls nested in it are still rewritten.
    if (arguments.size() < 2) {  // the aggregate
      out += m.captured(0);
      i = m.capturedEnd();
      continue;
    }
    QStringList translated, nullTests;
    for (const QString& a : arguments) {
      // Arguments are translated recursively, which handles MAX(MIN(a, b), c).
      translated << ScalarMinMax(a.trimmed());
      nullTests << u'(' + translated.last() + QStringLiteral(") IS NULL");
    }
    // MAX(a, b) becomes (CASE WHEN (a) IS NULL OR (b) IS NULL THEN NULL ELSE GREATEST(a, b) END).
    out += QStringLiteral("(CASE WHEN %1 THEN NULL ELSE %2(%3) END)")
               .arg(nullTests.join(QStringLiteral(" OR ")),
                    m.captured(1).toUpper() == u"MAX" ? QStringLiteral("GREATEST") : QStringLiteral("LEAST"),
                    translated.join(QStringLiteral(", ")));
    // Resumes past the call's closing parenthesis.
    i = close + 1;
  }
  return out;
}

// SQLite's `a IS b` and `a IS NOT b` compare NULLs as values; the server says so in words. `IS [NOT] NULL`
// stays.
QString NullSafeComparisons(const QString& s) {
  static const QRegularExpression isNot(R"(\bIS\s+NOT\s+(?!NULL\b|DISTINCT\b))", kCaseless);
  static const QRegularExpression is(R"(\bIS\s+(?!NOT\b|NULL\b|DISTINCT\b))", kCaseless);
  QString out;
  for (qsizetype i = 0; i < s.size();) {
    const qsizetype past = ddl::Skip(s, i);
    if (past != i) {
      out += s.mid(i, past - i);
      i = past;
      continue;
    }
    // Collects plain text up to the next skipped span, so the rewrite runs only outside those
    // spans. For example, `a IS b` becomes `a IS NOT DISTINCT FROM b`.
    qsizetype next = i + 1;
    while (next < s.size() && ddl::Skip(s, next) == next) ++next;
    QString plain = s.mid(i, next - i);
    plain.replace(isNot, QStringLiteral("IS DISTINCT FROM ")).replace(is, QStringLiteral("IS NOT DISTINCT FROM "));
    out += plain;
    i = next;
  }
  return out;
}

// An expression of SQLite's as the server says it.
QString ServerExpression(const QString& s) { return NullSafeComparisons(ScalarMinMax(s)); }

// SELECT RAISE(ABORT, 'msg') becomes RAISE EXCEPTION USING MESSAGE = 'msg'. ABORT, FAIL and
// ROLLBACK all raise the same exception, and the quoted literal is reused as written. Any other
// RAISE( throws.
QString TriggerStatement(const QString& statement, const QString& trigger) {
  static const QRegularExpression raise(R"(^SELECT\s+RAISE\s*\(\s*(ABORT|FAIL|ROLLBACK)\s*,\s*('(?:[^']|'')*')\s*\)$)",
                                        kCaseless);
  if (const auto m = raise.match(statement); m.hasMatch())
    return QStringLiteral("RAISE EXCEPTION USING MESSAGE = %1").arg(m.captured(2));
  if (statement.contains(QRegularExpression(R"(\bRAISE\s*\()", kCaseless)))
    Untranslatable(QStringLiteral("RAISE"), trigger);
  return ServerExpression(statement);
}

QString CreateTrigger(const QRegularExpressionMatch& m, const QString& statement) {
  const QString schema = m.captured(1), name = m.captured(2), timing = m.captured(3).toUpper(),
                event = m.captured(4).toUpper(), columns = m.captured(5).simplified(), table = m.captured(6),
                condition = m.captured(7).trimmed();
  QStringList body;
  for (const QString& s : ddl::SplitTopLevel(m.captured(8), u';'))
    if (!s.isEmpty()) body << TriggerStatement(s, statement) + u';';
  // The value of an AFTER trigger is ignored. A BEFORE trigger must return a row: OLD lets a
  // delete proceed, and NEW passes the inserted or updated row on unchanged.
  const QString returned = timing == u"AFTER"                 ? QStringLiteral("NULL")
                           : event == QLatin1String("DELETE") ? QStringLiteral("OLD")
                                                              : QStringLiteral("NEW");
  QString block = body.join(u'\n');
  // The SQLite WHEN condition becomes an IF inside the function, so the server trigger fires for
  // every row and the function itself applies the test.
  if (!condition.isEmpty()) block = QStringLiteral("IF %1 THEN\n%2\nEND IF;").arg(ServerExpression(condition), block);
  // The statements name tables as the SQLite file does: by their bare names, first in the trigger's schema.
  return QStringLiteral(
             "CREATE FUNCTION %1.%2() RETURNS trigger LANGUAGE plpgsql SET search_path = %1, %3 AS $standin$\n"
             "BEGIN\n%4\nRETURN %5;\nEND\n$standin$;\n"
             "CREATE TRIGGER %2 %6 %7%8 ON %1.%9 FOR EACH ROW EXECUTE FUNCTION %1.%2()")
      .arg(schema, name, ServerSearchPath(), block, returned, timing, event,
           columns.isEmpty() ? QString() : u' ' + columns, table);
}

// '' is NULL: a text column never holds an empty text. One function serves every table; it makes NULL
// every column of the new row whose value is the empty text. It runs only for a row that holds one: the
// triggers' conditions, which the server tests without calling the function, name the text columns. An
// insert tests them all; an update has a trigger for each text column, which the server skips unless the
// statement sets that column, so that an update of numbers and dates tests nothing.
QString EmptyAsNull() {
  // The schema names as SQL literals, such as 'talvo', 'talvo_ven', for the IN list of the DO
  // block.
  const QString schemas = u'\'' + ServerSchemas().join(QStringLiteral("', '")) + u'\'';
  return QStringLiteral(
             "CREATE FUNCTION talvo.standin_empty_as_null() RETURNS trigger LANGUAGE plpgsql AS $standin$\n"
             "BEGIN\n"
             "  RETURN jsonb_populate_record(NEW, (SELECT COALESCE(jsonb_object_agg(key, 'null'::jsonb), '{}')\n"
             "                                       FROM jsonb_each(to_jsonb(NEW)) WHERE value = '\"\"'::jsonb));\n"
             "END\n$standin$;\n"
             "DO $standin$\n"
             "DECLARE t record; col text;\n"
             "BEGIN\n"
             "  FOR t IN SELECT c.table_schema, c.table_name, array_agg(c.column_name::text) AS texts,\n"
             "                  string_agg(format('NEW.%I = %L', c.column_name, ''), ' OR ') AS empty\n"
             "             FROM information_schema.columns c JOIN information_schema.tables b\n"
             "               ON b.table_schema = c.table_schema AND b.table_name = c.table_name\n"
             "            WHERE b.table_type = 'BASE TABLE' AND c.table_schema IN (%1)\n"
             "              AND c.data_type IN ('character varying', 'character', 'text')\n"
             "            GROUP BY c.table_schema, c.table_name\n"
             "  LOOP\n"
             "    EXECUTE format('CREATE TRIGGER standin_empty_as_null BEFORE INSERT ON %I.%I'\n"
             "                   ' FOR EACH ROW WHEN (%s) EXECUTE FUNCTION talvo.standin_empty_as_null()',\n"
             "                   t.table_schema, t.table_name, t.empty);\n"
             "    FOREACH col IN ARRAY t.texts LOOP\n"
             "      EXECUTE format('CREATE TRIGGER %I BEFORE UPDATE OF %I ON %I.%I'\n"
             "                     ' FOR EACH ROW WHEN (NEW.%I = %L) EXECUTE FUNCTION talvo.standin_empty_as_null()',\n"
             "                     'standin_empty_as_null_' || col, col, t.table_schema, t.table_name, col, '');\n"
             "    END LOOP;\n"
             "  END LOOP;\n"
             "END\n$standin$")
      .arg(schemas);
}

}  // namespace

// The dialect's schemas plus the routine-only ones, lowered so they match the names the server
// stores for unquoted identifiers.
QStringList ServerSchemas() {
  QStringList schemas;
  for (const QString& s : db::dialect::Schemas() + RoutineSchemas()) schemas << s.toLower();
  return schemas;
}

// pg_temp comes first so that a session's temporary tables shadow schema tables of the same name.
// The dialect's runtime schema comes last.
QString ServerSearchPath() {
  return QStringLiteral("pg_temp, ") + ServerSchemas().join(QStringLiteral(", ")) + QStringLiteral(", ") +
         QString::fromLatin1(db::dialect::kPostgresRuntimeSchema);
}

// Takes one statement without its semicolon. The patterns are tried in order, and each is anchored
// at the start.
QString TranslateDdlStatement(const QString& statement) {
  static const QRegularExpression table(R"(^CREATE\s+TABLE\s+(\w+\.\w+)\s*\()", kCaseless);
  // The server keeps an index in its table's schema, so the schema moves from the index to the
  // table: CREATE UNIQUE INDEX talvo.ix_a ON cliente (id) becomes CREATE UNIQUE INDEX ix_a ON
  // talvo.cliente (id).
  static const QRegularExpression index(R"(^CREATE\s+(UNIQUE\s+)?INDEX\s+(\w+)\.(\w+)\s+ON\s+(\w+)\s*(\(.*\))$)",
                                        kCaseless);
  // The WHEN condition is matched lazily up to BEGIN, and the body greedily up to the last END, so
  // an END inside the body (a CASE) stays in it.
  static const QRegularExpression trigger(
      R"(^CREATE\s+TRIGGER\s+(\w+)\.(\w+)\s+(BEFORE|AFTER)\s+(INSERT|UPDATE|DELETE)(\s+OF\s+\w+(?:\s*,\s*\w+)*)?)"
      R"(\s+ON\s+(\w+)(?:\s+FOR\s+EACH\s+ROW)?(?:\s+WHEN\s+(.*?))?\s+BEGIN\s+(.*)\bEND$)",
      kCaseless);
  static const QRegularExpression insert(R"(^INSERT\s+INTO\s+\w+\.\w+\b)", kCaseless);
  if (const auto m = table.match(statement); m.hasMatch())
    return CreateTable(statement, m.captured(1), m.capturedEnd() - 1);
  if (const auto m = index.match(statement); m.hasMatch())
    return QStringLiteral("CREATE %1INDEX %3 ON %2.%4 %5")
        .arg(m.captured(1).toUpper(), m.captured(2), m.captured(3), m.captured(4), m.captured(5).simplified());
  if (const auto m = trigger.match(statement); m.hasMatch()) return CreateTrigger(m, statement);
  // Inserts into qualified tables, the DDL's seed rows, need no translation.
  if (insert.match(statement).hasMatch()) return statement;
  Untranslatable(QStringLiteral("a statement the translation does not know"), statement);
}

QString TranslateSqliteScript(const QString& script) {
  QStringList out;
  for (const QString& statement : ddl::Statements(script)) out << TranslateDdlStatement(statement);
  return out.join(QStringLiteral(";\n")) + u';';
}

QString ServerSchemaSql() {
  QStringList out;
  for (const QString& schema : ServerSchemas()) out << QStringLiteral("CREATE SCHEMA %1").arg(schema);
  out << QStringLiteral("SET LOCAL search_path = ") + ServerSearchPath();
  for (const SchemaFile& file : SchemaFiles()) out << TranslateSqliteScript(QString::fromUtf8(file.text)).chopped(1);
  // The views come after every table, so the tables they select from already exist.
  for (const auto& [table, schemas] : AlsoNamedUnder())
    for (const QString& schema : schemas)
      out << QStringLiteral("CREATE VIEW %1.%2 AS SELECT * FROM %3").arg(schema, table.section(u'.', 1), table);
  // Last, because its DO block finds the tables to trigger by reading information_schema. It picks
  // only base tables, so the views above get no trigger.
  out << EmptyAsNull();
  return out.join(QStringLiteral(";\n")) + u';';
}

}  // namespace standin
