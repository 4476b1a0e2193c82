#pragma once
// A stored routine whose body is SQL: its statements run in order on the calling connection with the
// call's arguments bound to ?1, ?2 ...; the result is the first column of the last statement's first
// row (NULL when it has none), so a procedure is a routine whose last statement returns nothing.

#include <vector>

struct sqlite3;

namespace standin {

struct SqlRoutine {
  const char* name;  // the SQLite function name: SCHEMA__PACKAGE__ROUTINE, upper case
  int arguments;
  std::vector<const char*> statements;
};

void RegisterSqlRoutines(sqlite3* db, const std::vector<SqlRoutine>& routines);

}  // namespace standin
