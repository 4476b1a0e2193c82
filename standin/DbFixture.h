#pragma once
// The stand-in on the database layer's own connection, where the library's Oracle SQL runs.

#include "platform/db/sqlite/Connection.h"
#include "standin/ConnectionFixture.h"

#include <memory>

namespace standin {

// Makes every connection the database layer opens from now on install the stand-in's routines.
void InstallOnEveryConnection();

// Opens the stand-in kept in `folder` (its one database file; an empty folder name: in memory) as `user`,
// creating its tables when the folder holds none yet.
std::unique_ptr<db::SqliteConnection> OpenStandin(const QString& folder, const QString& user);

// A stand-in for tests on the embedded engine: in memory (or in a folder, as several workstations share
// one), routines installed, tables created; a test fills the rows it needs with small scripts in the
// application's dialect, run through the connection's translator as the library's statements are, and
// runs the library's statements on Connection(), or lends it to the library as the host does.
class DbFixture : public ConnectionFixture {
 public:
  explicit DbFixture(const QString& user = "TALVO", const QString& folder = QString());

  db::SqliteConnection& Connection() { return static_cast<db::SqliteConnection&>(*connection_); }
  // What a host hands the library as its connection handle.
  db::SqliteConnection* Handle() { return &Connection(); }
  // Statements in SQLite's own dialect, names mapped (db::dialect::MapNames), on the handle itself: only
  // for what a test sets up in SQLite's own file and engine, which no other engine has (its settings, a
  // trigger that makes a write fail).
  void RunSqlite(const QString& sql);
};

}  // namespace standin
