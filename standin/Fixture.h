#pragma once
// The stand-in's own SQLite database for the tests of its tables and routines: in memory, the dialect's
// functions and the routines installed and the DDL run; a test fills just the rows it needs with small
// scripts in SQLite's own dialect. Tests of the library use standin::DbFixture, whose scripts are the
// application's.

#include "platform/db/sqlite/Functions.h"

#include <QString>
#include <QVariant>

namespace standin {

class Fixture {
 public:
  Fixture();
  ~Fixture();
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  sqlite3* Handle() const { return db_; }

  // Runs the statements of a script (SQLite's own dialect); throws std::runtime_error on a failure.
  void RunScript(const QString& sql);
  // The same with a script file, e.g. one of TALVO_SOURCE_DIR "/tests/...".
  void RunScriptFile(const QString& path);

  // The first column of the first row of a query; an invalid QVariant when there is no row.
  QVariant Value(const QString& sql);

 private:
  sqlite3* db_ = nullptr;
  db::sqlite::FunctionContext functions_;  // the routines' bodies call the dialect's functions
};

}  // namespace standin
