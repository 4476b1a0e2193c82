/*
 * Gives each test process a PostgreSQL database of its own, named after the process id, with the
 * dialect's runtime installed, and gives tests raw libpq access to it. The constructor reads the
 * server's conninfo file and keeps an admin connection that drops and recreates the database. It
 * then opens a second connection into that database and prepares the session there. The destructor
 * drops the database again over the admin connection. Exec is the one place that checks results:
 * any status but command-ok or tuples-ok frees the result and throws with the server's message,
 * and Run, Rows and One all go through it.
 */
#include "ServerDatabase.h"

#include <unistd.h>

#include <QFile>
#include <stdexcept>

#include "platform/db/dialect/PostgresRuntime.h"

namespace {

// Either an open connection comes back, or the failed handle is freed and the server's message is
// thrown.
PGconn* Connect(const QString& conninfo) {
  PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
  if (PQstatus(c) != CONNECTION_OK) {
    const std::string message = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error("cannot connect to the test server: " + message);
  }
  PQsetNoticeProcessor(
      c, [](void*, const char*) {}, nullptr);  // "does not exist, skipping" and the like
  return c;
}

}  // namespace

ServerDatabase::ServerDatabase() {
  QFile file(QStringLiteral(TALVO_PG_FOLDER "/conninfo"));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no test server: " TALVO_PG_FOLDER "/conninfo");
  conninfo_ = QString::fromUtf8(file.readAll()).trimmed();
  // The process id keeps test processes from sharing a database. A leftover one of the same name
  // is dropped first.
  name_ = QStringLiteral("dialect_%1").arg(getpid());
  admin_ = Connect(conninfo_);
  PQclear(Exec(admin_, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_)));
  PQclear(Exec(admin_, QStringLiteral("CREATE DATABASE %1").arg(name_)));
  connection_ = Connect(conninfo_ + QStringLiteral(" dbname=") + name_);
  // The runtime goes in as the driver installs it: one text, in a transaction.
  Run(QStringLiteral("BEGIN;\n") + db::dialect::PostgresRuntimeSql() + QStringLiteral("\nCOMMIT;"));
  // With pg_temp first on the search path, the temporary DUAL comes before any other DUAL, and the
  // runtime schema follows. The application-user setting is set to talvo_user for this session.
  Run(QStringLiteral("SET search_path = pg_temp, %1; SET %2 = 'talvo_user';"
                     "CREATE TEMP TABLE DUAL (DUMMY varchar(1)); INSERT INTO DUAL VALUES ('X');")
          .arg(QLatin1String(db::dialect::kPostgresRuntimeSchema),
               QLatin1String(db::dialect::kApplicationUserSetting)));
}

ServerDatabase::~ServerDatabase() {
  // connection_ is closed before the drop, since PostgreSQL refuses to drop a database that still
  // has sessions on it.
  if (connection_) PQfinish(connection_);
  try {
    PQclear(Exec(admin_, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_)));
  } catch (const std::exception&) {
    // The server goes with the test run.
  }
  PQfinish(admin_);
}

PGresult* ServerDatabase::Exec(PGconn* connection, const QString& sql) {
  PGresult* r = PQexec(connection, sql.toUtf8().constData());
  const ExecStatusType status = PQresultStatus(r);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    throw std::runtime_error(message);
  }
  return r;
}

void ServerDatabase::Run(const QString& sql) { PQclear(Exec(connection_, sql)); }

QVector<ServerDatabase::Row> ServerDatabase::Rows(const QString& sql) {
  PGresult* r = Exec(connection_, sql);
  QVector<Row> rows;
  for (int i = 0; i < PQntuples(r); ++i) {
    Row row;
    for (int j = 0; j < PQnfields(r); ++j)
      row.push_back({bool(PQgetisnull(r, i, j)), PQftype(r, j), QString::fromUtf8(PQgetvalue(r, i, j))});
    rows.push_back(row);
  }
  PQclear(r);
  return rows;
}

ServerDatabase::Cell ServerDatabase::One(const QString& sql) {
  const QVector<Row> rows = Rows(sql);
  // A statement with no rows, or with a first row that has no columns, is an error rather than an
  // empty Cell.
  if (rows.isEmpty() || rows[0].isEmpty()) throw std::runtime_error("no rows: " + sql.toStdString());
  return rows[0][0];
}
