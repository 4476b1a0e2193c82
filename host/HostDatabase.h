#pragma once
// The host's own connection to a stand-in database: a folder with a main file and one SQLite file per
// schema, the stored routines registered on every connection the process opens.

#include "platform/db/Database.h"
#include "platform/db/sqlite/Connection.h"

#include <QString>
#include <memory>

namespace host {

// The database user the host logs on as.
QString HostUser();

// Opens the database in `folder`; rtl::Exception when the folder holds none.
std::unique_ptr<db::SqliteConnection> OpenDatabase(const QString& folder);
// Creates the schemas and the demo data in `folder`, which must not hold a database yet.
std::unique_ptr<db::SqliteConnection> CreateDemoDatabase(const QString& folder);

// The host's database name over a connection, as its forms' queries use it.
class HostDatabase {
 public:
  explicit HostDatabase(db::Connection& connection);
  const QString& Name() const { return database_.DatabaseName(); }
  db::TDatabase& Database() { return database_; }

 private:
  db::TDatabase database_;
};

}  // namespace host
