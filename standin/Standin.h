#pragma once
// The application's database as far as the library uses it: the TALVO schemas as SQLite DDL and the
// stored packages and functions the library calls, registered as SQL functions on a connection.

#include <QString>
#include <string>

struct sqlite3;

namespace standin {

// Registers the stored routines on a connection. Every connection that opens a stand-in calls it before
// its first statement.
void Install(sqlite3* db);

// Creates the tables on an empty database whose routines are installed.
void CreateSchema(sqlite3* db);

// Runs a script in SQLite's own dialect, its schema-qualified names mapped as the translator maps them
// (db::dialect::MapNames); `what` names it in the error.
void RunMapped(sqlite3* db, const QString& sql, const std::string& what);

}  // namespace standin
