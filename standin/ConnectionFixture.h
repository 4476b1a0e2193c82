#pragma once
// A test's stand-in reached through the database layer's connection, whichever engine holds it: its rows
// written in the application's dialect, read back, and the connection lent to the library as a host lends it.

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace standin {

class ConnectionFixture {
 public:
  explicit ConnectionFixture(std::unique_ptr<db::Connection> connection);
  virtual ~ConnectionFixture();
  ConnectionFixture(const ConnectionFixture&) = delete;
  ConnectionFixture& operator=(const ConnectionFixture&) = delete;

  db::Connection& Connection() { return *connection_; }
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

 protected:
  // Takes the connection back from the library and ends it.
  void Close();

  std::unique_ptr<db::Connection> connection_;

 private:
  std::unique_ptr<db::TDatabase> database_;
};

}  // namespace standin
