#pragma once
#include <sqlite3.h>

namespace db::sqlite {

// DDL of the tables each connection owns in its temp schema: DUAL and the selection and
// session tables, which Oracle would hold as global temporary tables.
// A text written into CLAUSULA_IN.NUMERO or DATA is converted as Oracle converts it on insert.
extern const char* const kPrivateTables;

}  // namespace db::sqlite
