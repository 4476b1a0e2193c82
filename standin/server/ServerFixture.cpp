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

// Makes a template once: under a lock that the test programs running at once share, built under a name
// of its own and renamed when whole, so that a program killed while building leaves no half template.
void EnsureTemplateOn(ServerSession& server, const QString& conninfo, const QString& name,
                      const ServerFixture::Fill& fill) {
  const QString lock = QStringLiteral("hashtext('talvo template ' || $1)");
  server.Value(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(lock), {name});
  try {
    if (!Exists(server, name)) {
      const QString building = name + QStringLiteral("_building");
      server.Run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(QuotedName(building)));
      server.Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(QuotedName(building)));
      fill(conninfo + QStringLiteral(" dbname=") + building);
      server.Run(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(QuotedName(building), QuotedName(name)));
      server.Run(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true").arg(QuotedName(name)));
    }
  } catch (...) {
    server.Value(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(lock), {name});
    throw;
  }
  server.Value(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(lock), {name});
}

void FillStandin(const QString& conninfo) {
  ServerSession filling(conninfo);
  CreateServerStandin(filling);
}

}  // namespace

ServerFixture::ServerFixture(const QString& conninfoFile, Content content) : server_(ReadConninfo(conninfoFile)) {
  if (content == Content::Standin) {
    ServerSession server(server_);
    EnsureTemplateOn(server, server_, TemplateName(), FillStandin);
  }
  CopyOf(content == Content::Standin ? TemplateName() : QStringLiteral("template0"), content == Content::Standin);
}

ServerFixture::ServerFixture(const QString& conninfoFile, const QString& templateName, const Fill& fill)
    : server_(ReadConninfo(conninfoFile)) {
  EnsureTemplate(server_, templateName, fill);
  CopyOf(templateName, true);
}

void EnsureTemplate(const QString& conninfo, const QString& name, const ServerFixture::Fill& fill) {
  ServerSession server(conninfo);
  EnsureTemplateOn(server, conninfo, name, fill);
}

void ServerFixture::CopyOf(const QString& source, bool standin) {
  static std::atomic<int> counter{0};
  ServerSession server(server_);
  name_ = QStringLiteral("talvo_test_%1_%2").arg(getpid()).arg(++counter);
  server.Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuotedName(name_)));
  // A file copy of the template's folder: no WAL for every page of it, on a server whose data is throwaway.
  server.Run(
      QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(QuotedName(name_), QuotedName(source)));
  conninfo_ = server_ + QStringLiteral(" dbname=") + name_;
  session_ = std::make_unique<ServerSession>(server_, name_);
  if (standin) SetStandinSearchPath(*session_);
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
