#pragma once
// The stand-in on the database layer's own connection, where the library's Oracle SQL runs.

#include "platform/db/Database.h"
#include "platform/db/sqlite/Connection.h"

#include <QHash>
#include <QVariant>

#include <memory>

namespace standin {

// Makes every connection the database layer opens from now on install the stand-in's routines.
void InstallOnEveryConnection();

// Opens the stand-in kept in `folder` (its one database file; an empty folder name: in memory) as `user`,
// creating its tables when the folder holds none yet.
std::unique_ptr<db::SqliteConnection> OpenStandin(const QString& folder, const QString& user);

// A stand-in for tests: in memory (or in a folder, as several workstations share one), routines
// installed, tables created; a test fills the rows it needs with small scripts in the application's
// dialect, run through the connection's translator as the library's statements are, and runs the
// library's statements on Connection(), or lends it to the library as the host does.
class DbFixture {
 public:
  explicit DbFixture(const QString& user = "TALVO", const QString& folder = QString());
  ~DbFixture();

  db::SqliteConnection& Connection() { return *connection_; }
  // What a host hands the library as its connection handle.
  db::SqliteConnection* Handle() { return connection_.get(); }
  // Lends the connection under a database name (the library's shared one is "Data_Base") until the
  // fixture ends.
  void LendAs(const QString& databaseName);

  // Throw std::runtime_error on a failure. Outside a transaction of the test's own a script is written
  // whole or not at all.
  void RunScript(const QString& sql);
  void RunScriptFile(const QString& path);
  // The first column of the first row of a query in the application's dialect; an invalid QVariant when
  // there is no row, a null one for NULL.
  QVariant Value(const QString& sql);
  // The first column of every row of a query, as text, in the order of its rows.
  QStringList Column(const QString& sql);
  // Copies the rows of `table` that `where` finds into the same table, each column given the expression
  // `changes` names for it, else its own value; the expressions and `where` read the row as `t`, and what
  // `join` adds to its FROM clause (", (SELECT ...) k"). The application's dialect.
  void CopyRows(const QString& table, const QString& where, const QHash<QString, QString>& changes,
                const QString& join = QString());
  // Statements in SQLite's own dialect, names mapped (db::dialect::MapNames), on the handle itself: only
  // for what a test sets up in SQLite's own file and engine, which no other engine has (its settings, a
  // trigger that makes a write fail).
  void RunSqlite(const QString& sql);

 private:
  std::unique_ptr<db::SqliteConnection> connection_;
  std::unique_ptr<db::TDatabase> database_;
};

}  // namespace standin
