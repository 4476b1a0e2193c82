#pragma once
#include <sqlite3.h>

#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/sqlite/Connection.h"
#include "standin/Standin.h"

// An in-memory stand-in on our own connection, adopted by the database name "Data_Base".
class DbFixture {
 public:
  explicit DbFixture(const QString& folder = {}, const QString& name = QStringLiteral("Data_Base"))
      : connection(db::SqliteConnection::Open(folder, QStringLiteral("talvo_user"))) {
    standin::Install(connection->Native());
    if (folder.isEmpty()) standin::CreateSchema(connection->Native());
    database.SetDatabaseName(name);
    database.SetHandle(connection.get());
  }

  // Fixture rows, a script in the application's dialect.
  void Script(const char* sql) { db::RunScript(*connection, QString::fromUtf8(sql)); }
  // What only SQLite has (a trigger that makes a write fail), in its own dialect on the handle.
  void ScriptSqlite(const char* sql) {
    standin::RunMapped(connection->Native(), QString::fromUtf8(sql), "fixture script");
    connection->SchemaChanged();
  }

  // Opens an Oracle statement on "Data_Base" and returns the query (owned by the fixture).
  db::TQuery& Open(const QString& sql) {
    auto* q = new db::TQuery(&owner);
    q->SetDatabaseName(database.DatabaseName().toLower());
    q->SQL().SetText(sql);
    q->Open();
    return *q;
  }
  void Exec(const QString& sql) {
    db::TQuery q;
    q.SetDatabaseName(database.DatabaseName());
    q.SQL().SetText(sql);
    q.ExecSQL();
  }
  // The first column of the first row, as text.
  QString Text(const QString& sql) { return Open(sql).Fields(0).AsString(); }
  // The first column of every row, as text, joined by `separator`.
  QString Column(const QString& sql, const QString& separator) {
    return db::FirstColumn(*connection, sql).join(separator);
  }

  std::unique_ptr<db::SqliteConnection> connection;
  rtl::TComponent owner;
  db::TDatabase database;
};
