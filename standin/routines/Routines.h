#pragma once

struct sqlite3;

namespace standin {

// Each registers its family of stored routines on the connection.
void RegisterSqlBodiedRoutines(sqlite3* db);
void RegisterSessionRoutines(sqlite3* db);
void RegisterTextRoutines(sqlite3* db);
void RegisterLimitRoutines(sqlite3* db);

}  // namespace standin
