#include "standin/server/ServerStandin.h"

#include "standin/server/ServerSchema.h"
#include "standin/server/ServerSession.h"

namespace standin {

bool HoldsStandin(ServerSession& session) {
  return session.Value(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'talvo'")).toInt() > 0;
}

bool IsEmptyDatabase(ServerSession& session) {
  // What CREATE DATABASE copies from template1 lives in the system schemas and `public`, which it leaves empty.
  return session
             .Value(QStringLiteral(
                 "SELECT (SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                 "         WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast')"
                 "           AND n.nspname NOT LIKE 'pg_temp%' AND n.nspname NOT LIKE 'pg_toast_temp%')"
                 "     + (SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace"
                 "         WHERE n.nspname NOT IN ('pg_catalog', 'information_schema'))"
                 "     + (SELECT count(*) FROM pg_namespace"
                 "         WHERE nspname NOT IN ('pg_catalog', 'information_schema', 'public', 'pg_toast')"
                 "           AND nspname NOT LIKE 'pg_temp%' AND nspname NOT LIKE 'pg_toast_temp%')"))
             .toInt() == 0;
}

void CreateServerStandin(ServerSession& session) {
  session.Run(QStringLiteral("BEGIN"));
  try {
    session.Run(ServerSchemaSql(), QStringLiteral("stand-in schema"));
    session.Run(QStringLiteral("COMMIT"));
  } catch (...) {
    session.Run(QStringLiteral("ROLLBACK"));
    throw;
  }
}

}  // namespace standin
