#pragma once
// The stand-in for a test on either engine: the embedded one in memory, or in a folder of the fixture's own
// when other sessions share it; or a database of its own on the test run's server. One test body runs on
// both, the engine its parameter.

#include "platform/db/dialect/Engine.h"
#include "standin/ConnectionFixture.h"
#include "standin/server/ServerFixture.h"

#include <QTemporaryDir>

#include <memory>

namespace standin {

class EngineFixture : public ConnectionFixture {
 public:
  enum class Sessions { One, Several };
  // `serverConninfoFile`: where the test run's server gives its conninfo (TALVO_PG_FOLDER "/conninfo").
  EngineFixture(db::dialect::Engine engine, const QString& serverConninfoFile, const QString& user = "TALVO",
                Sessions sessions = Sessions::One);
  ~EngineFixture() override;

  // The database as db::OpenConnection and the host take it: a folder, a server's conninfo, empty for one
  // in memory.
  const QString& Name() const { return place_.name; }
  // A session of its own on the database `name` (Name() of a fixture of several sessions), as another
  // workstation logs on to it.
  static std::unique_ptr<db::Connection> Open(const QString& name, const QString& user);

 private:
  struct Place {
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ServerFixture> server;
    QString name;
  };
  static Place Make(db::dialect::Engine engine, const QString& serverConninfoFile, Sessions sessions);
  EngineFixture(Place place, const QString& user);

  Place place_;
};

}  // namespace standin
