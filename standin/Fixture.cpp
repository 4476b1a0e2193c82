/*
 * Builds a fixture's in-memory connection in a fixed order: the dialect's functions, then the
 * stored routines, then the tables, whose DDL may call those routines. The other methods pass the
 * handle on to the shared free functions.
 */
#include "standin/Fixture.h"

#include "standin/FixtureSql.h"
#include "standin/Sqlite.h"
#include "standin/Standin.h"

namespace standin {

Fixture::Fixture() {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db_);
    // sqlite3_open can hand back a handle even when it fails, so the handle is read for the
    // message and then closed.
    sqlite3_close(db_);
    throw std::runtime_error("opening the stand-in: " + message);
  }
  try {
    functions_.user = QStringLiteral("TALVO");
    db::sqlite::RegisterFunctions(db_, &functions_);
    Install(db_);
    CreateSchema(db_);
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

Fixture::~Fixture() { sqlite3_close(db_); }

void Fixture::RunScript(const QString& sql) { RunMapped(db_, sql, "fixture script"); }

void Fixture::RunScriptFile(const QString& path) { standin::RunScriptFile(db_, path); }

QVariant Fixture::Value(const QString& sql) { return FirstValue(db_, sql); }

}  // namespace standin
