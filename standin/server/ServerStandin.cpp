#include "standin/server/ServerStandin.h"

#include "platform/db/dialect/PostgresRuntime.h"
#include "standin/server/ServerRoutines.h"
#include "standin/server/ServerSchema.h"
#include "standin/server/ServerSession.h"

#include <stdexcept>

namespace standin {

bool HoldsStandin(ServerSession& session) {
  return session.Value(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'talvo'")).toInt() > 0;
}

bool IsEmptyDatabase(ServerSession& session) {
  // What CREATE DATABASE copies from template1 lives in the system schemas and `public`, which it leaves empty.
  return session
             .Value(QStringLiteral(
                        "SELECT (SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                        "         WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast', $1)"
                        "           AND n.nspname NOT LIKE 'pg_temp%' AND n.nspname NOT LIKE 'pg_toast_temp%')"
                        "     + (SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                        "         WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', $1))"
                        "     + (SELECT count(*) FROM pg_namespace"
                        "         WHERE nspname NOT IN ('pg_catalog', 'information_schema', 'public', 'pg_toast', $1)"
                        "           AND nspname NOT LIKE 'pg_temp%' AND nspname NOT LIKE 'pg_toast_temp%')"),
                    {QString::fromLatin1(db::dialect::kPostgresRuntimeSchema)})
             .toInt() == 0;
}

namespace {

// The session's search path the stand-in's, kept as the database's for the sessions to come. The path is
// the stand-in's own names, never a caller's text.
QString SearchPathSql() {
  return QStringLiteral(
             "SELECT set_config('search_path', '%1', false);\n"
             "DO $standin$ BEGIN"
             " EXECUTE format('ALTER DATABASE %I SET search_path FROM CURRENT', current_database());"
             " END $standin$;")
      .arg(ServerSearchPath());
}

}  // namespace

QString ServerStandinSql() {
  // The routines' bodies call the dialect's runtime, which must be there when they are made.
  return db::dialect::PostgresRuntimeSql() + QStringLiteral(";\n") + ServerSchemaSql() + u'\n' + ServerRoutinesSql() +
         u'\n' + SearchPathSql();
}

void CreateServerStandin(ServerSession& session) {
  session.Run(QStringLiteral("BEGIN"));
  try {
    session.Run(ServerStandinSql(), QStringLiteral("stand-in"));
    session.Run(QStringLiteral("COMMIT"));
  } catch (...) {
    session.Run(QStringLiteral("ROLLBACK"));
    throw;
  }
}

void SetStandinSearchPath(ServerSession& session) {
  session.Run(SearchPathSql(), QStringLiteral("stand-in search path"));
}

void OpenServerStandin(const QString& conninfo) {
  ServerSession session(conninfo);
  if (HoldsStandin(session)) return;
  if (!IsEmptyDatabase(session))
    throw std::runtime_error(
        QStringLiteral("the database %1 holds tables of its own and no stand-in; it is left as it is")
            .arg(session.Database())
            .toStdString());
  CreateServerStandin(session);
}

}  // namespace standin
