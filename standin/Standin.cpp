#include "standin/Standin.h"

#include "standin/AliasTable.h"
#include "standin/DeclaredLimits.h"
#include "standin/Schema.h"
#include "standin/Sqlite.h"
#include "standin/routines/Routines.h"

namespace standin {

const QStringList& AttachedSchemas() {
  static const QStringList schemas = {"TALVO",      "TALVO_MAT", "TALVO_VEN", "TALVO_FIN", "TALVO_FIS",
                                      "TALVO_COOP", "TALVO_AGR", "TALVO_PEC", "TALVO_RH",  "TALVO_NFE"};
  return schemas;
}

void Install(sqlite3* db) {
  RegisterAliasModule(db);
  RegisterSqlBodiedRoutines(db);
  RegisterSessionRoutines(db);
  RegisterTextRoutines(db);
  RegisterLimitRoutines(db);
}

void CreateSchema(sqlite3* db) {
  Exec(db, "BEGIN", "stand-in schema");
  try {
    for (const SchemaFile& file : SchemaFiles())
      Exec(db, WithDeclaredLimits(file.text), std::string("stand-in schema ") + file.name);
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  Exec(db, "COMMIT", "stand-in schema");
}

}  // namespace standin
