#pragma once
#include <sqlite3.h>

#include <QString>

namespace db::sqlite {

// Per-connection state that some functions read.
struct FunctionContext {
  QString user;       // USER
  qint64 rownum = 0;  // ROWNUM of the statement that runs; reset before each statement
};

// Registers the functions that carry Oracle's meaning (ORA_SUBSTR, ORA_TO_CHAR, ORA_CONCAT ...).
// Texts they return are NULL when empty, as Oracle has no empty text.
void RegisterFunctions(sqlite3* db, FunctionContext* context);

}  // namespace db::sqlite
