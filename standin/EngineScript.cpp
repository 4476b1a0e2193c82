/*
 * Chooses by the connection's dynamic type. A SQLite connection runs the script with names mapped,
 * a Postgres connection runs it translated through a ServerSession, and any other connection
 * throws. The connection is told its schema changed only after the script succeeds.
 */
#include "standin/EngineScript.h"

#include "platform/db/postgres/PgConnection.h"
#include "platform/db/sqlite/Connection.h"
#include "standin/Standin.h"
#include "standin/server/ServerSchema.h"
#include "standin/server/ServerSession.h"

#include <stdexcept>

namespace standin {

void RunSqliteDialectScript(db::Connection& connection, const QString& script, const QString& what) {
  if (auto* sqlite = dynamic_cast<db::SqliteConnection*>(&connection)) {
    RunMapped(sqlite->Native(), script, what.toStdString());
  } else if (auto* server = dynamic_cast<db::PgConnection*>(&connection)) {
    ServerSession(server->Native()).Run(TranslateSqliteScript(script), what);
  } else {
    throw std::runtime_error(what.toStdString() + ": no engine of the stand-in");
  }
  connection.SchemaChanged();
}

}  // namespace standin
