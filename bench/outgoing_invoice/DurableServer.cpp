/*
 * Drives the bench's PostgreSQL server through tools/pg-server. The constructor starts it with its
 * durability settings, reads the conninfo it leaves in the folder and opens one session on the
 * server's own database; the destructor closes that session and stops the server. MakeModel fills
 * a database once, and Copy clones it by template; both drop any database of that name first.
 */
#include "bench/outgoing_invoice/DurableServer.h"

#include "platform/db/Script.h"
#include "platform/db/postgres/PgConnection.h"
#include "standin/server/ServerSession.h"
#include "standin/server/ServerStandin.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace bench {

namespace {

// Runs tools/pg-server with `arguments`; its error output, empty when it succeeded.
QString PgServer(const QStringList& arguments) {
  QProcess server;
  server.setProcessChannelMode(QProcess::ForwardedOutputChannel);
  server.start(QStringLiteral(TALVO_PG_SERVER), arguments);
  if (!server.waitForFinished(120000)) return QStringLiteral("tools/pg-server did not finish");
  const QString errors = QString::fromUtf8(server.readAllStandardError()).trimmed();
  // Success needs a normal exit with code 0; otherwise the trimmed error output is returned, or a
  // fixed message when that output is empty.
  if (server.exitStatus() == QProcess::NormalExit && server.exitCode() == 0) return {};
  return errors.isEmpty() ? QStringLiteral("tools/pg-server failed") : errors;
}

}  // namespace

DurableServer::DurableServer(const QString& folder) : folder_(folder) {
  const QString failure = PgServer({QStringLiteral("start"), folder, QStringLiteral("fsync=on"),
                                    QStringLiteral("synchronous_commit=on"), QStringLiteral("full_page_writes=on")});
  if (!failure.isEmpty()) throw std::runtime_error("the bench's server did not start: " + failure.toStdString());
  QFile file(folder + QStringLiteral("/conninfo"));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the bench's server gave no conninfo");
  conninfo_ = QString::fromUtf8(file.readAll()).trimmed();
  session_ = std::make_unique<standin::ServerSession>(conninfo_);
}

DurableServer::~DurableServer() {
  // The session is closed first, so its connection is gone before the server stops.
  session_.reset();
  PgServer({QStringLiteral("stop"), folder_});
}

QString DurableServer::Conninfo(const QString& database) const {
  // For example, conninfo X and database modelo1000 give "X dbname=modelo1000".
  return conninfo_ + QStringLiteral(" dbname=") + database;
}

void DurableServer::MakeModel(const QString& database, const QString& script) {
  Drop(database);
  session_->Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(standin::QuotedName(database)));
  standin::OpenServerStandin(Conninfo(database));
  {
    auto connection = db::PgConnection::Open(Conninfo(database), QStringLiteral("TALVO"));
    db::RunScript(*connection, script);
  }
  // ANALYZE works on the database a session is connected to, so a session on `database` runs it.
  standin::ServerSession(conninfo_, database).Run(QStringLiteral("ANALYZE"));
}

void DurableServer::Copy(const QString& model, const QString& database) {
  Drop(database);
  session_->Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                    .arg(standin::QuotedName(database), standin::QuotedName(model)));
}

void DurableServer::Drop(const QString& database) {
  // IF EXISTS makes dropping an absent database no error, which MakeModel and Copy rely on; WITH
  // (FORCE) ends any sessions still connected to it.
  session_->Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(standin::QuotedName(database)));
}

}  // namespace bench
