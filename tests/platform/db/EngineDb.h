#pragma once
// A fresh database on either engine, adopted by the database name "Data_Base": the embedded one in memory with the
// stand-in's schema, or one of its own on the test run's server (ServerDb).
#include <optional>

#include "ServerDb.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/sqlite/Connection.h"
#include "standin/Standin.h"
#include "standin/server/ServerSchema.h"
#include "tests/Engines.h"

class EngineDb {
 public:
  explicit EngineDb(Engine engine) {
    if (engine == Engine::Sqlite) {
      auto sqlite = db::SqliteConnection::Open({}, QStringLiteral("talvo_user"));
      standin::Install(sqlite->Native());
      standin::CreateSchema(sqlite->Native());
      connection = std::move(sqlite);
    } else {
      server.emplace();
      connection = server->Connect();
    }
    Adopt();
  }
  // Over a connection of the caller's, to a database another object holds.
  explicit EngineDb(std::unique_ptr<db::Connection> own) : connection(std::move(own)) { Adopt(); }

  // Opens an Oracle statement on "Data_Base" (the query owned by the fixture).
  db::TQuery& Open(const QString& sql, bool uniDirectional = false) {
    auto* q = Query(sql);
    q->SetUniDirectional(uniDirectional);
    q->Open();
    return *q;
  }
  // A query of the fixture's, its parameters to be set before it runs.
  db::TQuery* Query(const QString& sql) {
    auto* q = new db::TQuery(&owner);
    q->SetDatabaseName(database.DatabaseName());
    q->SQL().SetText(sql);
    return q;
  }
  void Exec(const QString& sql) { Query(sql)->ExecSQL(); }
  // The first column of the first row, as text.
  QString Text(const QString& sql) { return Open(sql).Fields(0).AsString(); }
  // The first column of every row, as text, joined by `separator`.
  QString Column(const QString& sql, const QString& separator) {
    return db::FirstColumn(*connection, sql).join(separator);
  }
  // A table of the test's own, declared with the application's types (NUMBER, VARCHAR2, DATE), made through the
  // library's own query as the application would make it.
  void CreateTable(const QString& sql) { Exec(server ? standin::TranslateDdlStatement(sql) : sql); }
  // Fixture rows, a script in the application's dialect.
  void Script(const QString& sql) { db::RunScript(*connection, sql); }
  // A connection of its own as `user`: on the server to the same database, as another workstation's; on the
  // embedded engine to another database in memory.
  std::unique_ptr<db::Connection> Other(const QString& user) {
    if (server) return server->Connect(user);
    return db::SqliteConnection::Open({}, user);
  }

  void Adopt() {
    database.SetDatabaseName(QStringLiteral("Data_Base"));
    database.SetHandle(connection.get());
  }

  std::optional<ServerDb> server;
  std::unique_ptr<db::Connection> connection;
  rtl::TComponent owner;
  db::TDatabase database;
};

// The fixture of a suite on both engines: a fresh database `f` on the engine of its parameter.
class OnEngine : public ::testing::TestWithParam<Engine> {
 protected:
  EngineDb f{GetParam()};
};
