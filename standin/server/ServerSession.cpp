/*
 * Thin libpq wrapper used to create databases and load SQL. A session opens its own connection or
 * borrows one. Run sends raw text with PQexec, while Rows binds text parameters with PQexecParams
 * and returns every cell as text. Both go through Checked, which turns any status other than
 * command-OK or tuples-OK into std::runtime_error. The Result handle frees every PGresult, even
 * when that throws.
 */
#include "standin/server/ServerSession.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace standin {
namespace {

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

std::runtime_error Failure(const QString& what, const char* message) {
  return std::runtime_error((what + ": " + QString::fromUtf8(message).trimmed()).toStdString());
}

Result Checked(PGconn* connection, PGresult* raw, const QString& what) {
  Result result(raw);
  // A null result, which libpq returns when it runs out of memory or loses the connection, counts
  // as a fatal error and takes its message from the connection.
  const ExecStatusType status = result ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw Failure(what, result ? PQresultErrorMessage(raw) : PQerrorMessage(connection));
  return result;
}

}  // namespace

ServerSession::ServerSession(const QString& conninfo, const QString& database) {
  // The first dbname is expanded as a whole conninfo; a later keyword overrides what it set.
  const QByteArray info = conninfo.toUtf8(), name = database.toUtf8();
  // With no database given, the second keyword is nullptr and ends the list, so only the conninfo
  // counts. The final argument, 1, makes libpq expand the first dbname as a whole conninfo.
  const char* keywords[] = {"dbname", database.isEmpty() ? nullptr : "dbname", nullptr};
  const char* values[] = {info.constData(), name.constData(), nullptr};
  connection_ = PQconnectdbParams(keywords, values, 1);
  if (PQstatus(connection_) != CONNECTION_OK) {
    // libpq's message names the host or socket, never the password.
    const std::runtime_error failure = Failure(QStringLiteral("cannot connect to the database server"),
                                               connection_ ? PQerrorMessage(connection_) : "out of memory");
    // PQconnectdbParams returns a connection object even when connecting fails, so it is freed
    // here before the throw.
    PQfinish(connection_);
    throw failure;
  }
  // Notices (a schema that already exists) are no news to the stand-in's callers.
  PQsetNoticeProcessor(
      connection_, [](void*, const char*) {}, nullptr);
}

ServerSession::~ServerSession() {
  // A borrowed connection is left to its owner.
  if (owned_) PQfinish(connection_);
}

void ServerSession::Run(const QString& sql, const QString& what) {
  // PQexec runs every statement in the text and returns the last result, or that of the first
  // failure.
  Checked(connection_, PQexec(connection_, sql.toUtf8().constData()), what);
}

std::vector<std::vector<QVariant>> ServerSession::Rows(const QString& sql, const QStringList& params) {
  std::vector<QByteArray> values;
  std::vector<const char*> pointers;
  // Reserving room keeps push_back from reallocating `values` while `pointers` holds addresses
  // into it.
  values.reserve(params.size());
  for (const QString& p : params) {
    values.push_back(p.toUtf8());
    pointers.push_back(p.isNull() ? nullptr : values.back().constData());
  }
  const Result result = Checked(connection_,
                                PQexecParams(connection_, sql.toUtf8().constData(), int(pointers.size()), nullptr,
                                             pointers.data(), nullptr, nullptr, 0),
                                QStringLiteral("server"));
  // Parameter types are left to the server to infer, and results are requested as text (format 0).
  std::vector<std::vector<QVariant>> rows(PQntuples(result.get()));
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < PQnfields(result.get()); ++c)
      rows[r].push_back(PQgetisnull(result.get(), r, c) ? QVariant(QMetaType::fromType<QString>())
                                                        : QVariant(QString::fromUtf8(PQgetvalue(result.get(), r, c))));
  return rows;
}

QVariant ServerSession::Value(const QString& sql, const QStringList& params) {
  const auto rows = Rows(sql, params);
  // No row or no column gives an invalid QVariant. A NULL first cell gives a null QString variant,
  // so the two cases differ.
  return rows.empty() || rows[0].empty() ? QVariant() : rows[0][0];
}

QString ServerSession::Database() { return QString::fromUtf8(PQdb(connection_)); }

// Doubles embedded quotes (a"b becomes "a""b") and keeps the name's case, which an unquoted name
// would lose.
QString QuotedName(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

}  // namespace standin
