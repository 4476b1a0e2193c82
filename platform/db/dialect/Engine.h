#pragma once

namespace db::dialect {

// The database a translated text runs on: the embedded SQLite files or a PostgreSQL server.
enum class Engine { Sqlite, Postgres };

}  // namespace db::dialect
