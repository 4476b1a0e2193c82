#pragma once
// The host's own connection to a stand-in database: a folder with its SQLite file, the stored routines
// registered on every connection the process opens; or a database on a PostgreSQL server, named by a
// connection string (a `postgresql://` URI or `key=value` pairs), whose routines are its own functions.

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <QString>
#include <memory>

namespace host {

// The database user the host logs on as.
QString HostUser();

// Opens the database `name` names (a folder or a connection string); rtl::Exception when it holds none.
std::unique_ptr<db::Connection> OpenDatabase(const QString& name);
// Creates the schemas and the demo data in `name`: a folder that holds no database yet, or an empty server
// database. A failure leaves nothing of it behind.
std::unique_ptr<db::Connection> CreateDemoDatabase(const QString& name);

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
