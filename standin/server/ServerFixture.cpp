#include "standin/server/ServerFixture.h"

#include "platform/db/dialect/PostgresRuntime.h"
#include "standin/server/ServerRoutines.h"
#include "standin/server/ServerSchema.h"
#include "standin/server/ServerStandin.h"

#include <QCryptographicHash>
#include <QFile>

#include <unistd.h>
#include <atomic>
#include <stdexcept>

namespace standin {
namespace {

QString ReadConninfo(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error(
        QStringLiteral("no test database server: cannot read %1 (tools/pg-server start)").arg(file).toStdString());
  return QString::fromUtf8(f.readAll()).trimmed();
}

// The template's name carries a digest of what it holds, so that a server kept across builds never
// serves a schema older than the code.
QString TemplateName() {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QString& part : {db::dialect::PostgresRuntimeSql(), ServerSchemaSql(), ServerRoutinesSql()})
    hash.addData(part.toUtf8());
  const QByteArray digest = hash.result().toHex();
  return QStringLiteral("talvo_standin_") + QString::fromLatin1(digest.left(12));
}

bool Exists(ServerSession& server, const QString& database) {
  return server.Value(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = $1"), {database}).toInt() > 0;
}

// Makes the template once: under a lock that the test programs running at once share, built under a name
// of its own and renamed when whole, so that a program killed while building leaves no half template.
void EnsureTemplate(ServerSession& server, const QString& conninfo, const QString& name) {
  server.Run(QStringLiteral("SELECT pg_advisory_lock(hashtext('talvo standin template'))"));
  try {
    if (!Exists(server, name)) {
      const QString building = name + QStringLiteral("_building");
      server.Run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(QuotedName(building)));
      server.Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(QuotedName(building)));
      {
        ServerSession filling(conninfo, building);
        CreateServerStandin(filling);
      }
      server.Run(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(QuotedName(building), QuotedName(name)));
      server.Run(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true").arg(QuotedName(name)));
    }
  } catch (...) {
    server.Run(QStringLiteral("SELECT pg_advisory_unlock(hashtext('talvo standin template'))"));
    throw;
  }
  server.Run(QStringLiteral("SELECT pg_advisory_unlock(hashtext('talvo standin template'))"));
}

}  // namespace

ServerFixture::ServerFixture(const QString& conninfoFile, Content content) : server_(ReadConninfo(conninfoFile)) {
  static std::atomic<int> counter{0};
  ServerSession server(server_);
  const QString source = content == Content::Standin ? TemplateName() : QStringLiteral("template0");
  if (content == Content::Standin) EnsureTemplate(server, server_, source);
  name_ = QStringLiteral("talvo_test_%1_%2").arg(getpid()).arg(++counter);
  server.Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuotedName(name_)));
  // A file copy of the template's folder: no WAL for every page of it, on a server whose data is throwaway.
  server.Run(
      QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(QuotedName(name_), QuotedName(source)));
  conninfo_ = server_ + QStringLiteral(" dbname=") + name_;
  session_ = std::make_unique<ServerSession>(server_, name_);
  if (content == Content::Standin) SetStandinSearchPath(*session_);
}

ServerFixture::~ServerFixture() {
  session_.reset();
  try {
    ServerSession server(server_);
    server.Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuotedName(name_)));
  } catch (const std::exception&) {
    // The server is gone with the test run; its folder goes with it.
  }
}

}  // namespace standin
