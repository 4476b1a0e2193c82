#include "standin/routines/SqlRoutine.h"

#include "standin/Sqlite.h"

#include <string>

namespace standin {
namespace {

// Runs one statement; on success leaves its first row's first column as the call's result.
bool RunStatement(sqlite3_context* context, const char* sql, int argc, sqlite3_value** argv)
{
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        return false;
    }
    Statement statement(raw);
    const int parameters = sqlite3_bind_parameter_count(raw);
    for (int i = 0; i < argc && i < parameters; ++i)
        sqlite3_bind_value(raw, i + 1, argv[i]);
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        sqlite3_result_value(context, sqlite3_column_value(raw, 0));
    } else if (rc == SQLITE_DONE) {
        sqlite3_result_null(context);
    } else {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(context, rc);
        return false;
    }
    return true;
}

void Call(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    const auto* routine = static_cast<const SqlRoutine*>(sqlite3_user_data(context));
    for (const char* sql : routine->statements)
        if (!RunStatement(context, sql, argc, argv))
            return;
}

} // namespace

void RegisterSqlRoutines(sqlite3* db, const std::vector<SqlRoutine>& routines)
{
    for (const SqlRoutine& routine : routines) {
        // The table outlives every connection, so the routine itself is the function's user data.
        const int rc = sqlite3_create_function_v2(db, routine.name, routine.arguments, SQLITE_UTF8,
                                                  const_cast<SqlRoutine*>(&routine), Call, nullptr,
                                                  nullptr, nullptr);
        Check(db, rc, std::string("registering ") + routine.name);
    }
}

} // namespace standin
