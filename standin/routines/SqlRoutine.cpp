#include "standin/routines/SqlRoutine.h"

#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Translator.h"
#include "standin/Sqlite.h"

#include <mutex>
#include <stdexcept>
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

  // The prepared statement of `sql` (translated, kept for the process) on `db`, ready to bind; nullptr with
  // the error left on `db`.
  sqlite3_stmt* Take(sqlite3* db, const QByteArray& sql) {
    {
      const std::lock_guard<std::mutex> lock(guard_);
      auto connection = byConnection_.find(db);
      if (connection == byConnection_.end()) {
        connection = byConnection_.emplace(db, Statements()).first;
        sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, &PreparedRoutines::Closing, nullptr);
      }
      auto cached = connection->second.find(sql.constData());
      // A routine that a routine's statement calls again gets a statement of its own.
      if (cached != connection->second.end() && !sqlite3_stmt_busy(cached->second)) return cached->second;
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
      sqlite3_finalize(raw);
      return nullptr;
    }
    const std::lock_guard<std::mutex> lock(guard_);
    auto& statements = byConnection_[db];
    if (!statements.emplace(sql.constData(), raw).second) extra_.insert(raw);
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

// A routine as SQLite runs it: its translated statements, kept for the process (the function's user data).
struct SqliteRoutine {
  std::vector<QByteArray> sql;
  std::vector<std::vector<int>> arguments;
};

// Runs one statement; on success leaves its first row's first column as the call's result.
bool RunStatement(sqlite3_context* context, const QByteArray& sql, const std::vector<int>& arguments, int argc,
                  sqlite3_value** argv) {
  sqlite3* db = sqlite3_context_db_handle(context);
  PreparedRoutines& prepared = PreparedRoutines::Of();
  sqlite3_stmt* raw = prepared.Take(db, sql);
  if (!raw) {
    sqlite3_result_error(context, sqlite3_errmsg(db), -1);
    return false;
  }
  for (std::size_t p = 0; p < arguments.size(); ++p)
    if (arguments[p] < argc) sqlite3_bind_value(raw, int(p) + 1, argv[arguments[p]]);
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
  const auto* routine = static_cast<const SqliteRoutine*>(sqlite3_user_data(context));
  for (std::size_t i = 0; i < routine->sql.size(); ++i)
    if (!RunStatement(context, routine->sql[i], routine->arguments[i], argc, argv)) return;
}

// The SQLite form of a routine, translated the first time a connection registers it and kept for the
// process, as the table of routines is.
const SqliteRoutine& Translated(const SqlRoutine& routine) {
  static std::mutex guard;
  static auto* const all = new std::unordered_map<const SqlRoutine*, SqliteRoutine>;
  const std::lock_guard<std::mutex> lock(guard);
  auto found = all->find(&routine);
  if (found != all->end()) return found->second;
  SqliteRoutine translated;
  for (const RoutineStatement& s : TranslateRoutine(routine, db::dialect::Engine::Sqlite)) {
    translated.sql.push_back(s.sql.toUtf8());
    translated.arguments.push_back(s.arguments);
  }
  return all->emplace(&routine, std::move(translated)).first->second;
}

}  // namespace

std::vector<RoutineStatement> TranslateRoutine(const SqlRoutine& routine, db::dialect::Engine engine) {
  std::vector<RoutineStatement> out;
  for (const char* statement : routine.statements) {
    const auto fail = [&](const QString& why) {
      throw std::runtime_error(QStringLiteral("stored routine %1: %2").arg(routine.name, why).toStdString());
    };
    db::dialect::Program program;
    try {
      program = db::dialect::Translate(QString::fromUtf8(statement), nullptr, engine);
    } catch (const db::dialect::DialectError& e) {
      fail(QString::fromUtf8(e.what()));
    }
    if (program.block || program.ops.size() != 1 || program.ops[0].kind != db::dialect::Op::Exec)
      fail(QStringLiteral("a statement is not one plain statement"));
    RoutineStatement translated{program.ops[0].text.sql, {}};
    for (const QString& name : program.ops[0].text.params) {
      bool number = false;
      const int argument = name.toInt(&number);
      if (!number || argument < 1 || argument > int(routine.arguments.size()))
        fail(QStringLiteral(":%1 is none of its arguments").arg(name));
      translated.arguments.push_back(argument - 1);
    }
    out.push_back(std::move(translated));
  }
  return out;
}

QString SqliteRoutineName(const char* name) {
  return QString::fromLatin1(name).toUpper().replace(u'.', QStringLiteral("__"));
}

QString ServerRoutineName(const char* name) {
  QStringList parts = QString::fromLatin1(name).toLower().split(u'.');
  const QString schema = parts.takeFirst();
  return schema + u'.' + parts.join(QStringLiteral("__"));
}

void RegisterSqlRoutines(sqlite3* db, const std::vector<SqlRoutine>& routines) {
  for (const SqlRoutine& routine : routines) {
    const QByteArray name = SqliteRoutineName(routine.name).toUtf8();
    // The translations outlive every connection, so they are the function's user data.
    const int rc =
        sqlite3_create_function_v2(db, name.constData(), int(routine.arguments.size()), SQLITE_UTF8,
                                   const_cast<SqliteRoutine*>(&Translated(routine)), Call, nullptr, nullptr, nullptr);
    Check(db, rc, "registering " + name.toStdString());
  }
}

}  // namespace standin
