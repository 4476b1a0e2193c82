/*
 * Opens or creates the database a command lends the library. A name that db::IsServerName accepts
 * goes to a PostgreSQL server; anything else is a folder holding the SQLite file. Opening checks
 * that a database is there. Creating first checks that there is none, then builds the schema and
 * the demo data in one transaction. A failure rolls the server back, or removes the files the call
 * made in a folder. HostDatabase gives a borrowed connection the name the forms' queries use.
 */
#include "host/HostDatabase.h"

#include "host/DemoData.h"

#include "platform/db/postgres/PgConnection.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"
#include "standin/Standin.h"
#include "standin/server/ServerSession.h"
#include "standin/server/ServerStandin.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace host {

namespace {

QString MainFile(const QString& folder) { return QDir(folder).filePath(db::SqliteConnection::FileName()); }

enum class Opening { Existing, New };

std::unique_ptr<db::SqliteConnection> Connect(const QString& folder, Opening opening) {
  // The static lambda runs only once per process, on the first Connect, so the hook is set before
  // any SQLite connection opens and each later one gets standin::Install.
  static const bool hooked = [] {
    db::SqliteConnection::SetOpenHook([](sqlite3* native) { standin::Install(native); });
    return true;
  }();
  (void)hooked;
  return opening == Opening::Existing ? db::SqliteConnection::OpenExisting(folder, HostUser())
                                      : db::SqliteConnection::Open(folder, HostUser());
}

std::unique_ptr<db::Connection> OpenServerDatabase(const QString& conninfo) {
  std::unique_ptr<db::PgConnection> connection = db::PgConnection::Open(conninfo, HostUser());
  standin::ServerSession session(connection->Native());
  if (!standin::HoldsStandin(session))
    throw rtl::Exception(
        QStringLiteral("no database in the server database %1 (talvoprint demo-db makes one)").arg(session.Database()));
  return connection;
}

// The stand-in and the demo in one transaction of the server's: a failure leaves the database empty.
std::unique_ptr<db::Connection> CreateServerDemoDatabase(const QString& conninfo) {
  std::unique_ptr<db::PgConnection> connection = db::PgConnection::Open(conninfo, HostUser());
  standin::ServerSession session(connection->Native());
  // Only a wholly empty database is taken, so nothing already there is mixed with the demo.
  if (!standin::IsEmptyDatabase(session))
    throw rtl::Exception(
        QStringLiteral("the server database %1 is not empty; it is left as it is").arg(session.Database()));
  connection->StartTransaction();
  try {
    try {
      // The session as the transaction has it: its BEGIN is sent here.
      standin::ServerSession(connection->Native()).Run(standin::ServerStandinSql(), QStringLiteral("stand-in"));
    } catch (const std::runtime_error& e) {
      // A script failure becomes an rtl::Exception like the others. The outer catch rolls it back
      // all the same.
      throw rtl::Exception(QString::fromUtf8(e.what()));
    }
    connection->SchemaChanged();
    LoadDemo(*connection);
    connection->Commit();
  } catch (...) {
    connection->Rollback();
    throw;
  }
  return connection;
}

}  // namespace

QString HostUser() { return QStringLiteral("TALVO"); }

std::unique_ptr<db::Connection> OpenDatabase(const QString& folder) {
  // A server name is tested first, so none of the folder checks below apply to it.
  if (db::IsServerName(folder)) return OpenServerDatabase(folder);
  db::SqliteConnection::RefuseEarlierLayout(folder);
  // The check is made here so that the message names the folder and the command that makes one.
  if (!QFileInfo::exists(MainFile(folder)))
    throw rtl::Exception(QStringLiteral("no database in %1 (talvoprint demo-db makes one)").arg(folder));
  return Connect(folder, Opening::Existing);
}

std::unique_ptr<db::Connection> CreateDemoDatabase(const QString& folder) {
  if (db::IsServerName(folder)) return CreateServerDemoDatabase(folder);
  // An existing file is never overwritten, so a demo database can only be made in a folder without
  // one.
  if (QFileInfo::exists(MainFile(folder)))
    throw rtl::Exception(QStringLiteral("%1 already holds a database; it is left as it is").arg(folder));
  try {
    std::unique_ptr<db::SqliteConnection> connection = Connect(folder, Opening::New);
    try {
      standin::CreateSchema(connection->Native());
    } catch (const std::runtime_error& e) {
      throw rtl::Exception(QString::fromStdString(e.what()));
    }
    connection->SchemaChanged();
    // The demo is the application's own data: its scripts run through the connection as the library's
    // statements do, in one transaction.
    connection->StartTransaction();
    LoadDemo(*connection);
    connection->Commit();
    return connection;
  } catch (...) {
    // A half-made database would be refused next time; take away what this call made (the file was not
    // there before it).
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
      QFile::remove(MainFile(folder) + suffix);
    throw;
  }
}

HostDatabase::HostDatabase(db::Connection& connection) {
  database_.SetDatabaseName(QStringLiteral("TalvoHost"));
  // The handle is only borrowed, so the connection must outlive this object.
  database_.SetHandle(&connection);
}

}  // namespace host
