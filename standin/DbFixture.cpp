#include "standin/DbFixture.h"

#include "platform/db/Script.h"
#include "standin/Sqlite.h"
#include "standin/Standin.h"

#include <QFile>

namespace standin {

void InstallOnEveryConnection() {
  db::SqliteConnection::SetOpenHook([](sqlite3* native) { Install(native); });
}

std::unique_ptr<db::SqliteConnection> OpenStandin(const QString& folder, const QString& user) {
  InstallOnEveryConnection();
  auto connection = db::SqliteConnection::Open(folder, user);
  sqlite3* native = connection->Native();
  sqlite3_stmt* raw = nullptr;
  Check(native, sqlite3_prepare_v2(native, "SELECT COUNT(*) FROM main.sqlite_schema", -1, &raw, nullptr),
        "reading the stand-in");
  Statement count(raw);
  Check(native, sqlite3_step(raw), "reading the stand-in");
  if (sqlite3_column_int(raw, 0) == 0) {
    CreateSchema(native);
    connection->SchemaChanged();
  }
  return connection;
}

DbFixture::DbFixture(const QString& user, const QString& folder) : connection_(OpenStandin(folder, user)) {}

DbFixture::~DbFixture() {
  if (database_) database_->SetHandle(nullptr);
}

void DbFixture::LendAs(const QString& databaseName) {
  database_ = std::make_unique<db::TDatabase>();
  database_->SetDatabaseName(databaseName);
  database_->SetHandle(connection_.get());
}

void DbFixture::RunScript(const QString& sql) {
  try {
    db::RunScript(*connection_, sql);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture script: ") + e.what());
  }
}

void DbFixture::RunScriptFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read fixture script " + path.toStdString());
  try {
    db::RunScript(*connection_, QString::fromUtf8(file.readAll()));
  } catch (const std::exception& e) {
    throw std::runtime_error("fixture script " + path.toStdString() + ": " + e.what());
  }
}

QVariant DbFixture::Value(const QString& sql) {
  try {
    return db::FirstValue(*connection_, sql);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture query: ") + e.what());
  }
}

QStringList DbFixture::Column(const QString& sql) {
  try {
    return db::FirstColumn(*connection_, sql);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture query: ") + e.what());
  }
}

void DbFixture::CopyRows(const QString& table, const QString& where, const QHash<QString, QString>& changes,
                         const QString& join) {
  QStringList columns, values;
  try {
    columns = connection_->Run(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table), {}).names;
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture copy: ") + e.what());
  }
  for (const QString& column : columns) values << changes.value(column.toUpper(), QStringLiteral("t.") + column);
  RunScript(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 t%4 WHERE %5")
                .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), join, where));
}

void DbFixture::RunSqlite(const QString& sql) {
  RunMapped(connection_->Native(), sql, "fixture script");
  connection_->SchemaChanged();
}

}  // namespace standin
