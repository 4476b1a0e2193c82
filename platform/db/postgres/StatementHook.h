#pragma once
// The test build's statement counter: a program preloaded into a process (LD_PRELOAD) defines this function,
// which the server driver then calls before each statement it sends, with its text and whether the
// connection is inside a transaction. In every other process it is not defined and nothing is called.
#include <libpq-fe.h>
#include <QString>

extern "C" [[gnu::weak]] void talvo_before_statement(const char* sql, int in_transaction);

namespace db::postgres {

inline void BeforeStatement(PGconn* conn, const char* sql) {
  if (talvo_before_statement) talvo_before_statement(sql, PQtransactionStatus(conn) != PQTRANS_IDLE);
}
inline void BeforeStatement(PGconn* conn, const QString& sql) {
  if (talvo_before_statement) BeforeStatement(conn, sql.toUtf8().constData());
}

}  // namespace db::postgres
