#pragma once
// The stored routines the library calls, as functions of a PostgreSQL server database, named as the
// translator's server output calls them (schema.package__routine). The SQL-bodied ones are the SQLite
// stand-in's own bodies translated for the server; the few that keep state or that the application's
// dialect cannot say have a server body of their own here, beside their SQLite one.

#include <QString>

namespace standin {

// The SQL that creates them, on a database that holds the schema and the dialect's runtime.
QString ServerRoutinesSql();

}  // namespace standin
