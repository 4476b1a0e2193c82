#include "standin/routines/SqlRoutine.h"

#include "platform/db/dialect/SchemaNames.h"
#include "standin/Sqlite.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace standin {
namespace {

// A routine's statements stay prepared on their connection, as a server keeps a routine's cursors: a
// print calls several routines per row of its header. They are finalized when the connection closes,
// before SQLite looks for statements left open.
class PreparedRoutines {
 public:
  // Never freed: a connection may close while the process ends.
  static PreparedRoutines& Of() {
    static PreparedRoutines* const all = new PreparedRoutines;
    return *all;
  }

  // The prepared statement of `sql` on `db`, ready to bind; nullptr with the error left on `db`.
  sqlite3_stmt* Take(sqlite3* db, const char* sql) {
    {
      const std::lock_guard<std::mutex> lock(guard_);
      auto connection = byConnection_.find(db);
      if (connection == byConnection_.end()) {
        connection = byConnection_.emplace(db, Statements()).first;
        sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, &PreparedRoutines::Closing, nullptr);
      }
      auto cached = connection->second.find(sql);
      // A routine that a routine's statement calls again gets a statement of its own.
      if (cached != connection->second.end() && !sqlite3_stmt_busy(cached->second)) return cached->second;
    }
    sqlite3_stmt* raw = nullptr;
    const QByteArray mapped = db::dialect::MapNames(QString::fromUtf8(sql)).toUtf8();
    if (sqlite3_prepare_v3(db, mapped.constData(), int(mapped.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
      sqlite3_finalize(raw);
      return nullptr;
    }
    const std::lock_guard<std::mutex> lock(guard_);
    auto& statements = byConnection_[db];
    if (!statements.emplace(sql, raw).second) extra_.insert(raw);
    return raw;
  }

  // Hands a statement back after its call: reset, or finalized when it was an extra one.
  void Give(sqlite3_stmt* s) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    const std::lock_guard<std::mutex> lock(guard_);
    if (extra_.erase(s)) sqlite3_finalize(s);
  }

 private:
  using Statements = std::unordered_map<const char*, sqlite3_stmt*>;

  static int Closing(unsigned event, void*, void* db, void*) {
    if (event == SQLITE_TRACE_CLOSE) Of().Forget(static_cast<sqlite3*>(db));
    return 0;
  }

  void Forget(sqlite3* db) {
    const std::lock_guard<std::mutex> lock(guard_);
    auto connection = byConnection_.find(db);
    if (connection == byConnection_.end()) return;
    for (const auto& [sql, s] : connection->second) sqlite3_finalize(s);
    byConnection_.erase(connection);
  }

  std::mutex guard_;
  std::unordered_map<sqlite3*, Statements> byConnection_;
  std::unordered_set<sqlite3_stmt*> extra_;
};

// Runs one statement; on success leaves its first row's first column as the call's result.
bool RunStatement(sqlite3_context* context, const char* sql, int argc, sqlite3_value** argv) {
  sqlite3* db = sqlite3_context_db_handle(context);
  PreparedRoutines& prepared = PreparedRoutines::Of();
  sqlite3_stmt* raw = prepared.Take(db, sql);
  if (!raw) {
    sqlite3_result_error(context, sqlite3_errmsg(db), -1);
    return false;
  }
  const int parameters = sqlite3_bind_parameter_count(raw);
  for (int i = 0; i < argc && i < parameters; ++i) sqlite3_bind_value(raw, i + 1, argv[i]);
  const int rc = sqlite3_step(raw);
  bool ok = true;
  if (rc == SQLITE_ROW) {
    sqlite3_result_value(context, sqlite3_column_value(raw, 0));
  } else if (rc == SQLITE_DONE) {
    sqlite3_result_null(context);
  } else {
    sqlite3_result_error(context, sqlite3_errmsg(db), -1);
    sqlite3_result_error_code(context, rc);
    ok = false;
  }
  prepared.Give(raw);
  return ok;
}

void Call(sqlite3_context* context, int argc, sqlite3_value** argv) {
  const auto* routine = static_cast<const SqlRoutine*>(sqlite3_user_data(context));
  for (const char* sql : routine->statements)
    if (!RunStatement(context, sql, argc, argv)) return;
}

}  // namespace

void RegisterSqlRoutines(sqlite3* db, const std::vector<SqlRoutine>& routines) {
  for (const SqlRoutine& routine : routines) {
    // The table outlives every connection, so the routine itself is the function's user data.
    const int rc = sqlite3_create_function_v2(db, routine.name, routine.arguments, SQLITE_UTF8,
                                              const_cast<SqlRoutine*>(&routine), Call, nullptr, nullptr, nullptr);
    Check(db, rc, std::string("registering ") + routine.name);
  }
}

}  // namespace standin
