/*
 * Opens the TALVO connection with a hook that runs standin::Install on each native sqlite3 handle
 * and optionally creates the schema. The connection is then lent to a TDatabase named "Data_Base".
 * Run and RunFile execute SQL text and throw std::runtime_error carrying SQLite's message.
 */
#include "StandinDatabase.h"

#include "standin/Standin.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

StandinDatabase::StandinDatabase(const QString& folder, bool createSchema) {
  // The hook is set before Open so the first native handle already receives the install.
  db::Connection::SetOpenHook([](sqlite3* native) { standin::Install(native); });
  connection_ = db::Connection::Open(folder, "TALVO");
  if (createSchema) {
    standin::CreateSchema(connection_->Native());
    connection_->SchemaChanged();
  }
  database_ = std::make_unique<db::TDatabase>();
  database_->SetDatabaseName("Data_Base");
  database_->SetHandle(connection_.get());
}

// The handle is detached before the TDatabase is destroyed, while connection_ is still alive.
StandinDatabase::~StandinDatabase() {
  database_->SetHandle(nullptr);
  database_.reset();
}

void StandinDatabase::Run(const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(connection_->Native(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

void StandinDatabase::RunFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  Run(QString::fromUtf8(file.readAll()));
}

// Only the first row is stepped. A step that yields no row, or fails, returns an invalid QVariant
// without throwing, and the statement is finalized in every case.
QVariant StandinDatabase::Value(const QString& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_->Native(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(connection_->Native()));
  QVariant value;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    switch (sqlite3_column_type(statement, 0)) {
      case SQLITE_INTEGER: value = qlonglong(sqlite3_column_int64(statement, 0)); break;
      case SQLITE_FLOAT: value = sqlite3_column_double(statement, 0); break;
      case SQLITE_NULL: value = QVariant(); break;
      default: value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
  }
  sqlite3_finalize(statement);
  return value;
}
