/*
 * Decides where the database lives before the base class opens it. Make builds the Place: a server
 * fixture, a temporary folder, or nothing for a database in memory. The delegating constructor
 * opens a connection on place.name and only then moves the Place into `place_`, which keeps the
 * folder or server alive while the connection lasts.
 */
#include "standin/EngineFixture.h"

#include "standin/DbFixture.h"

#include <stdexcept>

namespace standin {

EngineFixture::EngineFixture(db::dialect::Engine engine, const QString& serverConninfoFile, const QString& user,
                             Sessions sessions)
    : EngineFixture(Make(engine, serverConninfoFile, sessions), user) {}

EngineFixture::EngineFixture(Place place, const QString& user)
    : ConnectionFixture(Open(place.name, user)), place_(std::move(place)) {}

// Members are destroyed before the base class. Without this call, the connection would outlive the
// folder or server that `place_` frees.
EngineFixture::~EngineFixture() {
  // The session ends before its database is dropped.
  Close();
}

EngineFixture::Place EngineFixture::Make(db::dialect::Engine engine, const QString& serverConninfoFile,
                                         Sessions sessions) {
  Place place;
  if (engine == db::dialect::Engine::Postgres) {
    place.server = std::make_unique<ServerFixture>(serverConninfoFile);
    place.name = place.server->Conninfo();
  } else if (sessions == Sessions::Several) {
    place.folder = std::make_unique<QTemporaryDir>();
    if (!place.folder->isValid()) throw std::runtime_error("cannot make a folder for the test's database");
    place.name = place.folder->path();
  }
  return place;
}

std::unique_ptr<db::Connection> EngineFixture::Open(const QString& name, const QString& user) {
  if (db::IsServerName(name)) return db::OpenConnection(name, user);
  return OpenStandin(name, user);
}

}  // namespace standin
