#pragma once
// A fresh database on either engine, adopted by the database name "Data_Base": the embedded one in memory with the
// stand-in's schema, or one of its own on the test run's server (ServerDb).
#include <optional>
#include <ostream>

#include "ServerDb.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"
#include "standin/Standin.h"

enum class Engine { Sqlite, Postgres };

inline std::ostream& operator<<(std::ostream& os, Engine e) {
  return os << (e == Engine::Sqlite ? "Sqlite" : "Postgres");
}

// Both engines, as a parameterised suite's instances: Engines/Suite.Test/Sqlite and .../Postgres.
#define TALVO_ON_BOTH_ENGINES(suite)                                                                   \
  INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(Engine::Sqlite, Engine::Postgres),        \
                           [](const ::testing::TestParamInfo<Engine>& info) {                          \
                             return std::string(info.param == Engine::Sqlite ? "Sqlite" : "Postgres"); \
                           })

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
    database.SetDatabaseName(QStringLiteral("Data_Base"));
    database.SetHandle(connection.get());
  }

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

  std::optional<ServerDb> server;
  std::unique_ptr<db::Connection> connection;
  rtl::TComponent owner;
  db::TDatabase database;
};
