// talvo_ven.pkg_devolucao_cliente_item.numero_lote: the batch numbers of a returned item, one text in the
// order they were recorded; NULL when it came back without batches. The application's dialect as the
// translator reads it has no ordered concatenation, so each engine has its own body: here SQLite's, in
// the order of its row ids.

#include "standin/routines/Routines.h"

#include "standin/Sqlite.h"

namespace standin {
namespace {

void NumeroLote(sqlite3_context* context, int, sqlite3_value** argv) {
  sqlite3* db = sqlite3_context_db_handle(context);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(
          db,
          "SELECT GROUP_CONCAT(NUMERO_LOTE, ', ') FROM (SELECT NUMERO_LOTE FROM DEVOLUCAO_CLIENTE_ITEM_LOTE"
          " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = ?1 AND NUMERO_LOTE IS NOT NULL ORDER BY ROWID)",
          -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_result_error(context, sqlite3_errmsg(db), -1);
    sqlite3_finalize(raw);
    return;
  }
  Statement statement(raw);
  sqlite3_bind_value(raw, 1, argv[0]);
  const int rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW)
    sqlite3_result_value(context, sqlite3_column_value(raw, 0));
  else
    sqlite3_result_error(context, sqlite3_errmsg(db), -1);
}

}  // namespace

void RegisterLotRoutines(sqlite3* db) {
  Check(db,
        sqlite3_create_function_v2(db, "TALVO_VEN__PKG_DEVOLUCAO_CLIENTE_ITEM__NUMERO_LOTE", 1, SQLITE_UTF8, nullptr,
                                   NumeroLote, nullptr, nullptr, nullptr),
        "registering TALVO_VEN__PKG_DEVOLUCAO_CLIENTE_ITEM__NUMERO_LOTE");
}

}  // namespace standin
