#include "standin/DbFixture.h"

#include "standin/Sqlite.h"
#include "standin/Standin.h"

namespace standin {

void InstallOnEveryConnection() {
  db::SqliteConnection::SetOpenHook([](sqlite3* native) { Install(native); });
}

std::unique_ptr<db::SqliteConnection> OpenStandin(const QString& folder, const QString& user) {
  // The hook is set before Open, so this connection gets the routines as well.
  InstallOnEveryConnection();
  auto connection = db::SqliteConnection::Open(folder, user);
  sqlite3* native = connection->Native();
  sqlite3_stmt* raw = nullptr;
  Check(native, sqlite3_prepare_v2(native, "SELECT COUNT(*) FROM main.sqlite_schema", -1, &raw, nullptr),
        "reading the stand-in");
  Statement count(raw);
  Check(native, sqlite3_step(raw), "reading the stand-in");
  // A count of zero in main's sqlite_schema marks a new file or an in-memory database. The schema
  // is then created, and the connection is told its schema changed.
  if (sqlite3_column_int(raw, 0) == 0) {
    CreateSchema(native);
    connection->SchemaChanged();
  }
  return connection;
}

DbFixture::DbFixture(const QString& user, const QString& folder) : ConnectionFixture(OpenStandin(folder, user)) {}

void DbFixture::RunSqlite(const QString& sql) {
  RunMapped(Connection().Native(), sql, "fixture script");
  // The script may create or alter tables, so the connection is told its schema changed.
  connection_->SchemaChanged();
}

}  // namespace standin
