#pragma once
// The stand-in's schema on a PostgreSQL server, translated from the same DDL the SQLite stand-in runs
// (standin/schema), so that the two never drift apart:
// - a schema for each of the application's schemas, and one for each schema that holds routines only;
// - NUMBER -> numeric, VARCHAR2(n) -> varchar(n) (the server refuses a longer text, as the application's
//   database does), DATE -> timestamp(0);
// - an index in its table's schema; a table that statements name under several schemas is a view in the
//   others;
// - a trigger as a PL/pgSQL trigger function of its condition and statements;
// - on every table with text columns, a trigger that stores '' as NULL, as the application's database does.

#include <QString>
#include <QStringList>

namespace standin {

// The schemas the server database holds, lower case as the server keeps unquoted names.
QStringList ServerSchemas();

// The search path of a session on the stand-in: its private tables first, then every schema, so that
// unqualified names resolve as on the SQLite stand-in.
QString ServerSearchPath();

// The SQL that creates the schema on an empty database. Throws std::runtime_error naming a statement
// of the DDL it cannot translate.
QString ServerSchemaSql();

// One statement of the SQLite DDL (without its semicolon), translated.
QString TranslateDdlStatement(const QString& statement);

// A script of such statements (the DDL's files, a trigger of the demo's), translated.
QString TranslateSqliteScript(const QString& script);

}  // namespace standin
