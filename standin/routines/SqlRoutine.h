#pragma once
// A stored routine whose body is SQL in the application's own dialect: its statements run in order with
// the call's arguments bound to :1, :2 ...; the result is the first column of the last statement's first
// row (NULL when it has none), so a procedure is a routine whose last statement returns nothing. The one
// body is translated for each engine: registered as a function on a SQLite connection, created as a
// function on a server database.

#include "platform/db/dialect/Engine.h"

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

namespace standin {

struct SqlRoutine {
  const char* name;                     // as the library calls it: SCHEMA.ROUTINE or SCHEMA.PACKAGE.ROUTINE
  std::vector<const char*> arguments;   // their types in the application's database: NUMBER, VARCHAR2, DATE
  const char* returns;                  // the result's type; nullptr: a procedure
  std::vector<const char*> statements;  // the application's dialect, arguments as :1, :2 ...
};

// One statement of a routine as an engine runs it: its text, and for each of its placeholders, in order,
// the argument (from 0) bound to it.
struct RoutineStatement {
  QString sql;
  std::vector<int> arguments;
};

// The routine's statements translated for `engine`. Throws std::runtime_error when one is no plain
// statement or binds something other than an argument.
std::vector<RoutineStatement> TranslateRoutine(const SqlRoutine& routine, db::dialect::Engine engine);

// The routine's function name on SQLite (SCHEMA__PACKAGE__ROUTINE) and on a server (schema.package__routine),
// as the translator calls them.
QString SqliteRoutineName(const char* name);
QString ServerRoutineName(const char* name);

// The stored routines written as SQL.
const std::vector<SqlRoutine>& SqlBodiedRoutines();

void RegisterSqlRoutines(sqlite3* db, const std::vector<SqlRoutine>& routines);

}  // namespace standin
