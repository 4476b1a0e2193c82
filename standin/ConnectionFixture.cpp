/*
 * Owns one db::Connection and reaches it only through the db layer's script and query helpers.
 * Each failure is thrown again as std::runtime_error, with a prefix naming the fixture step.
 * LendAs wraps the same connection in a TDatabase. Close undoes that in order: it clears the
 * handle, then drops the TDatabase, then the connection.
 */
#include "standin/ConnectionFixture.h"

#include "platform/db/Script.h"

#include <QFile>

#include <stdexcept>

namespace standin {

ConnectionFixture::ConnectionFixture(std::unique_ptr<db::Connection> connection) : connection_(std::move(connection)) {}

ConnectionFixture::~ConnectionFixture() { Close(); }

void ConnectionFixture::Close() {
  // The TDatabase's handle is cleared first, and the TDatabase is dropped before the connection,
  // so it never points at a connection that is already freed.
  if (database_) database_->SetHandle(nullptr);
  database_.reset();
  connection_.reset();
}

void ConnectionFixture::LendAs(const QString& databaseName) {
  // A second call replaces the earlier TDatabase with a new one that holds the same connection.
  database_ = std::make_unique<db::TDatabase>();
  database_->SetDatabaseName(databaseName);
  database_->SetHandle(connection_.get());
}

void ConnectionFixture::RunScript(const QString& sql) {
  try {
    db::RunScript(*connection_, sql);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture script: ") + e.what());
  }
}

void ConnectionFixture::RunScriptFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read fixture script " + path.toStdString());
  try {
    db::RunScript(*connection_, QString::fromUtf8(file.readAll()));
  } catch (const std::exception& e) {
    throw std::runtime_error("fixture script " + path.toStdString() + ": " + e.what());
  }
}

QVariant ConnectionFixture::Value(const QString& sql) {
  try {
    return db::FirstValue(*connection_, sql);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture query: ") + e.what());
  }
}

QStringList ConnectionFixture::Column(const QString& sql) {
  try {
    return db::FirstColumn(*connection_, sql);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture query: ") + e.what());
  }
}

void ConnectionFixture::CopyRows(const QString& table, const QString& where, const QHash<QString, QString>& changes,
                                 const QString& join) {
  QStringList columns, values;
  try {
    // `WHERE 1 = 0` returns no rows but still gives the column names, in the table's order.
    columns = connection_->Run(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table), {}).names;
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("fixture copy: ") + e.what());
  }
  // `changes` is looked up by upper-case column name. With {"ID": "t.ID + 1000"} on columns ID and
  // NOME, the values are "t.ID + 1000, t.NOME".
  for (const QString& column : columns) values << changes.value(column.toUpper(), QStringLiteral("t.") + column);
  RunScript(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 t%4 WHERE %5")
                .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), join, where));
}

}  // namespace standin
