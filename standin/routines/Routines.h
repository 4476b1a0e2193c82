#pragma once

#include "standin/routines/SqlRoutine.h"

struct sqlite3;

namespace standin {

// Each registers its family of stored routines on the connection.
void RegisterSqlBodiedRoutines(sqlite3* db);
void RegisterSessionRoutines(sqlite3* db);
void RegisterLimitRoutines(sqlite3* db);
void RegisterLotRoutines(sqlite3* db);

// talvo.formata_rg_inscricao, its SQL body made from the states' masks.
SqlRoutine FormataRgInscricaoRoutine();

}  // namespace standin
