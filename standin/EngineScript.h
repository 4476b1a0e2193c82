#pragma once
// What each engine writes in its own language (a trigger of the demo's): a script in SQLite's own dialect,
// run as it stands on a SQLite connection and translated as the stand-in's DDL is on a server one.

#include "platform/db/Connection.h"

#include <QString>

namespace standin {

// Throws std::runtime_error with the engine's message, `what` before it.
void RunSqliteDialectScript(db::Connection& connection, const QString& script, const QString& what);

}  // namespace standin
