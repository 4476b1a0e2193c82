#pragma once
// A plain libpq session for the stand-in's own work on a server database: making databases, loading the
// schema and the routines, reading back what a test checks. The library's statements never run here; they
// go through the database layer's connection.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct pg_conn;

namespace standin {

class ServerSession {
 public:
  // `conninfo`: a `postgresql://` URI or `key=value` pairs. A password comes only from the server's own
  // means (a password file, the environment); a refusal's message never repeats the connection string.
  // `database`, when given, replaces the one the conninfo names.
  explicit ServerSession(const QString& conninfo, const QString& database = QString());
  // Over a connection that another object owns and closes (the database layer's server connection).
  explicit ServerSession(pg_conn* borrowed) : connection_(borrowed), owned_(false) {}
  ~ServerSession();
  ServerSession(const ServerSession&) = delete;
  ServerSession& operator=(const ServerSession&) = delete;

  // Runs one or more statements with no parameters; std::runtime_error with the server's message, `what`
  // before it.
  void Run(const QString& sql, const QString& what = QStringLiteral("server"));
  // One statement with text parameters $1..$n (a null QString binds NULL); its rows, each cell as text
  // (a null QVariant for NULL).
  std::vector<std::vector<QVariant>> Rows(const QString& sql, const QStringList& params = {});
  // The first cell of the first row; an invalid QVariant when there is no row.
  QVariant Value(const QString& sql, const QStringList& params = {});

  // The database this session is connected to.
  QString Database();
  pg_conn* Native() { return connection_; }

 private:
  pg_conn* connection_ = nullptr;
  bool owned_ = true;
};

// A name quoted as an identifier for a statement that cannot bind it (CREATE DATABASE, DROP DATABASE).
QString QuotedName(const QString& name);

}  // namespace standin
