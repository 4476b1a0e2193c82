#include "host/HostDatabase.h"

#include "host/DemoData.h"

#include "platform/rtl/Exceptions.h"
#include "standin/Standin.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace host {

namespace {

QString MainFile(const QString& folder) {
  return QDir(folder).filePath(db::Connection::Schemas().first() + QStringLiteral(".db"));
}

enum class Opening { Existing, New };

std::unique_ptr<db::Connection> Connect(const QString& folder, Opening opening) {
  static const bool hooked = [] {
    db::Connection::SetOpenHook([](sqlite3* native) { standin::Install(native); });
    return true;
  }();
  (void)hooked;
  return opening == Opening::Existing ? db::Connection::OpenExisting(folder, HostUser())
                                      : db::Connection::Open(folder, HostUser());
}

void Execute(sqlite3* native, const QString& script, const QString& name) {
  char* error = nullptr;
  if (sqlite3_exec(native, script.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(native));
    sqlite3_free(error);
    throw rtl::Exception(QStringLiteral("%1: %2").arg(name, message));
  }
}

}  // namespace

QString HostUser() { return QStringLiteral("TALVO"); }

std::unique_ptr<db::Connection> OpenDatabase(const QString& folder) {
  if (!QFileInfo::exists(MainFile(folder)))
    throw rtl::Exception(QStringLiteral("no database in %1 (talvoprint demo-db makes one)").arg(folder));
  return Connect(folder, Opening::Existing);
}

std::unique_ptr<db::Connection> CreateDemoDatabase(const QString& folder) {
  if (QFileInfo::exists(MainFile(folder)))
    throw rtl::Exception(QStringLiteral("%1 already holds a database; it is left as it is").arg(folder));
  QStringList created;
  for (const QString& name : db::Connection::Files()) {
    const QString file = QDir(folder).filePath(name);
    if (!QFileInfo::exists(file)) created << file;
  }
  try {
    std::unique_ptr<db::Connection> connection = Connect(folder, Opening::New);
    sqlite3* native = connection->Native();
    standin::CreateSchema(native);
    Execute(native, QStringLiteral("BEGIN"), QStringLiteral("demo data"));
    for (const Script& s : DemoScripts()) Execute(native, s.text, s.name);
    Execute(native, QStringLiteral("COMMIT"), QStringLiteral("demo data"));
    connection->SchemaChanged();
    return connection;
  } catch (...) {
    // A half-made database would be refused next time; take away what this call made.
    for (const QString& file : created)
      for (const QString& suffix : {QString(), QStringLiteral("-journal")}) QFile::remove(file + suffix);
    throw;
  }
}

HostDatabase::HostDatabase(db::Connection& connection) {
  database_.SetDatabaseName(QStringLiteral("TalvoHost"));
  database_.SetHandle(&connection);
}

}  // namespace host
