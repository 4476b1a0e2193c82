#pragma once
// The application's database as far as the library uses it: the TALVO schemas as SQLite DDL and the
// stored packages and functions the library calls, registered as SQL functions on a connection.

#include <QStringList>

struct sqlite3;

namespace standin {

// The schemas that hold tables, each an attached database of that name. SQLite attaches at most ten
// databases; TALVO_PCP holds a routine only, so it needs no database of its own.
const QStringList& AttachedSchemas();

// Registers the stored routines and the alias-table module on a connection. Every connection that
// opens a stand-in calls it before its first statement.
void Install(sqlite3* db);

// Creates the tables on a connection whose schemas are attached (all empty) and routines installed.
void CreateSchema(sqlite3* db);

}  // namespace standin
