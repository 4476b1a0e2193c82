#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/db/sqlite/ResultSet.h"
#include "platform/db/sqlite/RowSet.h"

namespace db {

// The value bound to a named parameter (upper-cased name); throws when the parameter has none. A date is a
// DriverDate, so that each engine binds it in its own form.
using Binder = std::function<QVariant(const QString& name)>;

// A date bound to a statement: the day number (days since 1899-12-30, the time as the fraction).
struct DriverDate {
  double days = 0;
};

// One open connection to the application's database, on whichever engine holds it. The application's Oracle
// texts run through it: nothing above it knows the engine. DUAL, TALVO.CLAUSULA_IN and TALVO.TALVO_SESSION are
// private to each connection.
class Connection {
 public:
  virtual ~Connection() = default;

  // What USER returns.
  virtual const QString& User() const = 0;
  // How long a statement waits for another session's lock before it fails.
  virtual void SetLockTimeout(int milliseconds) = 0;

  // Runs an Oracle text with its parameters; returns the rows of a SELECT (empty for the rest).
  virtual ResultSet Run(const QString& oracleSql, const Binder& bind) = 0;
  // The rows of a SELECT (EDatabaseError for any other text), in place of those `rows` held. The statement
  // ends here: nothing of it stays open across the statements that follow.
  virtual void Select(const QString& oracleSql, const Binder& bind, RowSet& rows) = 0;
  // True when the text is a SELECT (not a block, not DML).
  virtual bool ReturnsRows(const QString& oracleSql) = 0;

  virtual bool InTransaction() const = 0;
  // The transaction begins at the engine when its first statement needs it.
  virtual void StartTransaction() = 0;
  // Commit and Rollback of a transaction that a block already ended are no-ops.
  virtual void Commit() = 0;
  virtual void Rollback() = 0;

  // Forget cached column lists and translations after DDL run outside the connection's Run.
  virtual void SchemaChanged() = 0;
};

// True when `serverName` names a database server (a `postgresql://` URI, or `key=value` pairs) rather than a
// database folder.
bool IsServerName(const QString& serverName);
// The database that "SERVER NAME" names, which must be there: a server's database (a connection string), or a
// folder of the embedded engine (empty: one in memory). `user` is what USER returns.
std::unique_ptr<Connection> OpenConnection(const QString& serverName, const QString& user);

}  // namespace db

Q_DECLARE_METATYPE(db::DriverDate)
