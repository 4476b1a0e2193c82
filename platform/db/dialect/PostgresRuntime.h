#pragma once
#include <QString>

namespace db::dialect {

// The schema of the dialect's runtime on a PostgreSQL server: Oracle's functions as the translated
// texts call them (ORA_SUBSTR, ORA_TO_CHAR, ...), with the results the SQLite driver's own functions give.
inline constexpr char kPostgresRuntimeSchema[] = "talvo_dialect";

// A connection puts the schema last on its search path, after pg_temp and the application's schemas, and
// sets `talvo.application_user` to the user it opened as: ORA_USER() (Oracle's USER) gives it upper-cased,
// as the embedded database does, else the login role.
inline constexpr char kApplicationUserSetting[] = "talvo.application_user";

// The script that installs the runtime: several statements, run as one text (the simple query protocol)
// inside a transaction. It can run again over an installed runtime (CREATE ... IF NOT EXISTS, CREATE OR
// REPLACE FUNCTION) and records PostgresRuntimeVersion() as its last step.
QString PostgresRuntimeSql();

// Raised whenever the script changes what a translated text may call or get.
int PostgresRuntimeVersion();

// One row, one integer: the version the database's runtime recorded, 0 when none is installed. It never
// fails, so that a connection may ask before the runtime exists.
QString PostgresRuntimeVersionQuery();

}  // namespace db::dialect
