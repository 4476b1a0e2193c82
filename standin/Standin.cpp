#include "standin/Standin.h"

#include "platform/db/dialect/SchemaNames.h"
#include "standin/DeclaredLimits.h"
#include "standin/Schema.h"
#include "standin/Sqlite.h"
#include "standin/routines/Routines.h"

namespace standin {

void Install(sqlite3* db) {
  RegisterSqlBodiedRoutines(db);
  RegisterSessionRoutines(db);
  RegisterLimitRoutines(db);
  RegisterLotRoutines(db);
}

void CreateSchema(sqlite3* db) {
  // With one transaction, a failing file rolls back the files before it and leaves the database
  // empty.
  Exec(db, "BEGIN", "stand-in schema");
  try {
    for (const SchemaFile& file : SchemaFiles())
      RunMapped(db, QString::fromUtf8(WithDeclaredLimits(file.text)), std::string("stand-in schema ") + file.name);
  } catch (...) {
    // The rollback's own result is ignored so the original exception is the one rethrown.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  Exec(db, "COMMIT", "stand-in schema");
}

void RunMapped(sqlite3* db, const QString& sql, const std::string& what) {
  Exec(db, db::dialect::MapNames(sql).toStdString(), what);
}

}  // namespace standin
