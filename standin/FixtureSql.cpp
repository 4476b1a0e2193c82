/*
 * Reads a script file whole as UTF-8 and runs it with the same name mapping as any script. Also
 * prepares one mapped query and turns its first row's first column into a QVariant by the column's
 * storage class.
 */
#include "standin/FixtureSql.h"

#include "platform/db/dialect/SchemaNames.h"
#include "standin/Sqlite.h"
#include "standin/Standin.h"

#include <QFile>

namespace standin {

void RunScriptFile(sqlite3* db, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read fixture script " + path.toStdString());
  RunMapped(db, QString::fromUtf8(file.readAll()), "fixture script " + path.toStdString());
}

QVariant FirstValue(sqlite3* db, const QString& sql) {
  sqlite3_stmt* raw = nullptr;
  Check(db, sqlite3_prepare_v2(db, db::dialect::MapNames(sql).toUtf8().constData(), -1, &raw, nullptr),
        "preparing " + sql.toStdString());
  Statement statement(raw);
  // Check lets SQLITE_ROW and SQLITE_DONE through, so DONE, meaning no row, returns an invalid
  // QVariant.
  const int rc = sqlite3_step(raw);
  Check(db, rc, "running " + sql.toStdString());
  if (rc != SQLITE_ROW) return {};
  switch (sqlite3_column_type(raw, 0)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(raw, 0)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(raw, 0));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());  // a null of no particular type
    // TEXT and also BLOB columns arrive here and are read as UTF-8 text.
    default: return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0))));
  }
}

}  // namespace standin
