#include "platform/db/postgres/PgErrors.h"

#include <QRegularExpression>
#include <memory>

namespace db::postgres {
namespace {

QString Trimmed(const char* message) { return QString::fromUtf8(message ? message : "").trimmed(); }

// Where the connection went: the socket's folder or the host, and the database, as libpq resolved them.
QString Target(PGconn* conn) {
  const QString host = Trimmed(PQhost(conn));
  const QString port = Trimmed(PQport(conn));
  const QString database = Trimmed(PQdb(conn));
  QString where = host.startsWith(u'/')
                      ? QStringLiteral("on socket folder %1").arg(host)
                      : QStringLiteral("at %1").arg(host.isEmpty() ? QStringLiteral("localhost") : host);
  if (!port.isEmpty()) where += QStringLiteral(" port %1").arg(port);
  return database.isEmpty() ? where : QStringLiteral("%1, database %2").arg(where, database);
}

}  // namespace

void RefusePassword(const QString& conninfo) {
  const QByteArray info = conninfo.toUtf8();
  char* error = nullptr;
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconninfoParse(info.constData(), &error),
                                                                             &PQconninfoFree);
  if (!options) {
    const QString reason = Trimmed(error);
    PQfreemem(error);
    // libpq's reason quotes the part it could not read, which may be a password.
    static const QRegularExpression secret(QStringLiteral("password|://[^/@]*:[^/@]*@"),
                                           QRegularExpression::CaseInsensitiveOption);
    throw EDatabaseError(QStringLiteral("the database server's name is not a connection string (key=value pairs, or a "
                                        "postgresql:// URI)%1")
                             .arg(conninfo.contains(secret) ? QString() : QStringLiteral(": ") + reason));
  }
  for (const PQconninfoOption* o = options.get(); o->keyword; ++o) {
    if (qstrcmp(o->keyword, "password") == 0 && o->val && *o->val)
      throw EDatabaseError(QStringLiteral(
          "the database server's connection string holds a password, which is never taken from it: put the "
          "password in a password file (~/.pgpass, or the file PGPASSFILE names) or in PGPASSWORD"));
  }
}

QString ConnectFailure(PGconn* conn) {
  if (!conn) return QStringLiteral("cannot connect to the database server: out of memory");
  const QString reason = Trimmed(PQerrorMessage(conn)).replace(QLatin1String("\n\t"), QLatin1String(" ")).simplified();
  if (PQconnectionNeedsPassword(conn))
    return QStringLiteral(
               "the database server %1 asks for a password for user %2: put it in a password file "
               "(~/.pgpass, or the file PGPASSFILE names) or in PGPASSWORD")
        .arg(Target(conn), Trimmed(PQuser(conn)));
  static const QRegularExpression refused(
      QStringLiteral("authentication failed|does not exist|no pg_hba\\.conf entry|permission denied|too many "
                     "connections|is not permitted to log in|the database system is (starting|shutting) "));
  if (reason.contains(refused))
    return QStringLiteral("the database server %1 refused the connection: %2").arg(Target(conn), reason);
  return QStringLiteral("cannot connect to the database server %1: it is down or unreachable (%2)")
      .arg(Target(conn), reason);
}

QString NoSuchFunction(const QString& reason) {
  static const QRegularExpression call(QStringLiteral("^function ([\\w.]+)\\("));
  const QRegularExpressionMatch name = call.match(reason);
  return name.hasMatch() ? QStringLiteral("no such function: %1 (%2)").arg(name.captured(1).toUpper(), reason) : reason;
}

bool SessionLost(PGconn* conn, const QByteArray& state) {
  // 57P01..57P03: the server ended the session (pg_terminate_backend, a shutdown, a crash); class 08: the
  // connection itself failed.
  if (PQstatus(conn) == CONNECTION_BAD || state.startsWith("57P0") || state.startsWith("08")) return true;
  // A failure of libpq's own (no SQLSTATE): a write to a server that is gone fails before the session sees the
  // end of the connection, which reading what is left shows.
  if (state.isEmpty()) PQconsumeInput(conn);
  return PQstatus(conn) == CONNECTION_BAD;
}

}  // namespace db::postgres
