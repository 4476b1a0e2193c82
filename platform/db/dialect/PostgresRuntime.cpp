/*
 * Builds the installer text by appending a COMMENT ON SCHEMA that records PostgresRuntimeVersion()
 * as "version N". The version query reads that comment back with a regular expression, so both
 * sides depend on the same comment form.
 */
#include "platform/db/dialect/PostgresRuntime.h"

namespace db::dialect {

// The text of PostgresRuntime.sql, compiled in by the build.
extern const char* const kPostgresRuntimeScript;

QString PostgresRuntimeSql() {
  return QString::fromUtf8(kPostgresRuntimeScript) + QStringLiteral("\nCOMMENT ON SCHEMA %1 IS 'version %2';\n")
                                                         .arg(QLatin1String(kPostgresRuntimeSchema))
                                                         .arg(PostgresRuntimeVersion());
}

int PostgresRuntimeVersion() { return 4; }

QString PostgresRuntimeVersionQuery() {
  // A missing schema gives no row and a comment that doesn't match gives NULL; coalesce turns
  // either into 0.
  return QStringLiteral(
             "SELECT coalesce((SELECT substring(obj_description(oid, 'pg_namespace') FROM '^version "
             "([0-9]+)$')::integer "
             "FROM pg_namespace WHERE nspname = '%1'), 0)")
      .arg(QLatin1String(kPostgresRuntimeSchema));
}

}  // namespace db::dialect
