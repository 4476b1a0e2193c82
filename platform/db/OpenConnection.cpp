/*
 * Picks the engine from the form of the server name: a postgres URI, or any text containing '=',
 * opens PostgreSQL; anything else, e.g. "C:/data", is a folder for the embedded SQLite engine.
 */
#include "platform/db/Connection.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/db/sqlite/Connection.h"

namespace db {

bool IsServerName(const QString& serverName) {
  const QString name = serverName.trimmed();
  return name.startsWith(QLatin1String("postgresql://")) || name.startsWith(QLatin1String("postgres://")) ||
         name.contains(u'=');
}

std::unique_ptr<Connection> OpenConnection(const QString& serverName, const QString& user) {
  if (IsServerName(serverName)) return PgConnection::Open(serverName.trimmed(), user);
  // The folder is passed untrimmed; only a server string is trimmed.
  return SqliteConnection::OpenExisting(serverName, user);
}

}  // namespace db
