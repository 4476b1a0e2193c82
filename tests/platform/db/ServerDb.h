#pragma once
// A stand-in of its own on the test folder's PostgreSQL server (TALVO_PG_FOLDER), copied from the schema's
// template and dropped at the end, reached through the server driver.
#include <libpq-fe.h>

#include <QFile>
#include <QString>
#include <memory>
#include <stdexcept>

#include "platform/db/postgres/PgConnection.h"
#include "standin/server/ServerFixture.h"

class ServerDb {
 public:
  ServerDb() : fixture_(QStringLiteral(TALVO_PG_FOLDER "/conninfo")) {}

  // The test folder's server: "host=SOCKET port=5432 user=postgres dbname=postgres".
  static QString ServerConninfo() {
    QFile file(QStringLiteral(TALVO_PG_FOLDER "/conninfo"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no test server: " TALVO_PG_FOLDER "/conninfo");
    return QString::fromUtf8(file.readAll()).trimmed();
  }
  const QString& Conninfo() const { return fixture_.Conninfo(); }
  std::unique_ptr<db::PgConnection> Connect(const QString& user = QStringLiteral("talvo_user")) const {
    return db::PgConnection::Open(Conninfo(), user);
  }

  // A statement on the server's own maintenance database, outside this one.
  static void Admin(const QString& sql) {
    PGconn* admin = PQconnectdb(ServerConninfo().toUtf8().constData());
    PGresult* r = PQexec(admin, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string why = PQerrorMessage(admin);
    PQclear(r);
    PQfinish(admin);
    if (!ok) throw std::runtime_error(why);
  }

 private:
  standin::ServerFixture fixture_;
};
