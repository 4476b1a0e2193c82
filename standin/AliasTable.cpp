#include "standin/AliasTable.h"

#include "standin/Sqlite.h"

#include <string>
#include <vector>

namespace standin {
namespace {

// Module arguments may carry spaces around their commas. Those are cut off here, and text that is
// all whitespace gives an empty string.
std::string Trimmed(const char* text) {
  std::string s(text);
  const auto first = s.find_first_not_of(" \t\r\n");
  const auto last = s.find_last_not_of(" \t\r\n");
  return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// Embedded double quotes are doubled, so a"b becomes "a""b", and the name can be used as an
// identifier whatever it holds.
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// SQLite holds only the sqlite3_vtab base, and callbacks cast it back to this struct. `columns`
// keeps the table_info order, so column i of the alias is `columns[i]` in both Filter and Column.
struct AliasTable : sqlite3_vtab {
  sqlite3* db = nullptr;
  std::string source;                // "SCHEMA"."TABLE"
  std::vector<std::string> columns;  // quoted
};

// The cursor owns its statement and finalizes it when deleted. `eof` is true until a Filter finds
// a row.
struct AliasCursor : sqlite3_vtab_cursor {
  sqlite3_stmt* statement = nullptr;
  bool eof = true;
  ~AliasCursor() { sqlite3_finalize(statement); }
};

// Constraints passed down to the source table, by the operator SQLite hands over.
const char* OperatorText(unsigned char op) {
  switch (op) {
    case SQLITE_INDEX_CONSTRAINT_EQ: return "=";
    case SQLITE_INDEX_CONSTRAINT_GT: return ">";
    case SQLITE_INDEX_CONSTRAINT_GE: return ">=";
    case SQLITE_INDEX_CONSTRAINT_LT: return "<";
    case SQLITE_INDEX_CONSTRAINT_LE: return "<=";
    default: return nullptr;
  }
}

// SQLite passes the module name, the database name and the new table's name first, so the schema
// and the table are argv[3] and argv[4].
int Connect(sqlite3* db, void*, int argc, const char* const* argv, sqlite3_vtab** out, char** error) {
  if (argc != 5) {
    *error = sqlite3_mprintf("STANDIN_ALIAS takes the source schema and table");
    return SQLITE_ERROR;
  }
  // The unique_ptr frees the table on every early error return; it is released to SQLite only on
  // success.
  auto table = std::make_unique<AliasTable>();
  table->db = db;
  const std::string schema = Trimmed(argv[3]);
  const std::string name = Trimmed(argv[4]);
  table->source = Quoted(schema) + "." + Quoted(name);

  sqlite3_stmt* raw = nullptr;
  const std::string info = "PRAGMA " + Quoted(schema) + ".table_info(" + Quoted(name) + ")";
  if (sqlite3_prepare_v2(db, info.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
    *error = sqlite3_mprintf("%s", sqlite3_errmsg(db));
    return SQLITE_ERROR;
  }
  Statement statement(raw);
  std::string declaration;
  // In table_info rows, column 1 is the name and column 2 the declared type. The type may be NULL,
  // and the column is then declared with no type.
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const std::string column = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
    table->columns.push_back(Quoted(column));
    declaration += (declaration.empty() ? "" : ", ") + Quoted(column) + " " + (type ? type : "");
  }
  if (table->columns.empty()) {
    *error = sqlite3_mprintf("no such table: %s.%s", schema.c_str(), name.c_str());
    return SQLITE_ERROR;
  }
  const int rc = sqlite3_declare_vtab(db, ("CREATE TABLE x(" + declaration + ")").c_str());
  if (rc != SQLITE_OK) return rc;
  *out = table.release();
  return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* vtab) {
  delete static_cast<AliasTable*>(vtab);
  return SQLITE_OK;
}

// idxStr lists the passed constraints as "column operator" pairs, one per argument of Filter.
int BestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
  std::string plan;
  int arguments = 0;
  bool equality = false;
  // Example: WHERE A = 5 AND B > 3, with A at column 0 and B at column 2, gives the plan "0 =;2
  // >;" with argvIndex 1 and 2 and a cost of 10. Constraints on the rowid (iColumn < 0) and other
  // operators are left to SQLite. None is marked omit, so SQLite still checks every constraint on
  // the rows returned.
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& constraint = info->aConstraint[i];
    const char* op = OperatorText(constraint.op);
    if (!constraint.usable || !op || constraint.iColumn < 0) continue;
    plan += std::to_string(constraint.iColumn) + " " + op + ";";
    info->aConstraintUsage[i].argvIndex = ++arguments;
    equality = equality || constraint.op == SQLITE_INDEX_CONSTRAINT_EQ;
  }
  info->idxStr = sqlite3_mprintf("%s", plan.c_str());
  info->needToFreeIdxStr = 1;
  // An equality is costed as cheapest, any range as middle, and a full scan as dearest, so SQLite
  // favours plans that pass an equality down.
  info->estimatedCost = equality ? 10.0 : arguments ? 1000.0 : 100000.0;
  return SQLITE_OK;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  *out = new AliasCursor;
  return SQLITE_OK;
}

int Close(sqlite3_vtab_cursor* cursor) {
  delete static_cast<AliasCursor*>(cursor);
  return SQLITE_OK;
}

// Any result other than a row or done is an error. The connection's message replaces any earlier
// zErrMsg, which is freed first.
int Next(sqlite3_vtab_cursor* base) {
  auto* cursor = static_cast<AliasCursor*>(base);
  const int rc = sqlite3_step(cursor->statement);
  cursor->eof = rc != SQLITE_ROW;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    auto* table = static_cast<AliasTable*>(base->pVtab);
    sqlite3_free(table->zErrMsg);
    table->zErrMsg = sqlite3_mprintf("%s", sqlite3_errmsg(table->db));
    return rc;
  }
  return SQLITE_OK;
}

// Each plan item, such as "2 >", becomes `"B" > ?` through `columns[2]`. argv comes in argvIndex
// order, the same order as the plan, so binding argv[i] to parameter i + 1 matches each ? to its
// value.
int Filter(sqlite3_vtab_cursor* base, int, const char* plan, int argc, sqlite3_value** argv) {
  auto* cursor = static_cast<AliasCursor*>(base);
  auto* table = static_cast<AliasTable*>(base->pVtab);
  std::string sql = "SELECT rowid";
  for (const std::string& column : table->columns) sql += ", " + column;
  sql += " FROM " + table->source;
  std::string where;
  for (const char* p = plan; p && *p;) {
    const char* end = p;
    while (*end && *end != ';') ++end;
    const std::string item(p, end);
    const auto space = item.find(' ');
    const int column = std::stoi(item.substr(0, space));
    where +=
        std::string(where.empty() ? " WHERE " : " AND ") + table->columns[column] + " " + item.substr(space + 1) + " ?";
    p = *end ? end + 1 : end;
  }
  sql += where;

  // SQLite may call Filter again on the same cursor, so the earlier statement is finalized before
  // a new one is prepared.
  sqlite3_finalize(cursor->statement);
  cursor->statement = nullptr;
  if (sqlite3_prepare_v2(table->db, sql.c_str(), -1, &cursor->statement, nullptr) != SQLITE_OK) {
    sqlite3_free(table->zErrMsg);
    table->zErrMsg = sqlite3_mprintf("%s", sqlite3_errmsg(table->db));
    return SQLITE_ERROR;
  }
  for (int i = 0; i < argc; ++i) sqlite3_bind_value(cursor->statement, i + 1, argv[i]);
  return Next(base);
}

int Eof(sqlite3_vtab_cursor* cursor) { return static_cast<AliasCursor*>(cursor)->eof; }

int Column(sqlite3_vtab_cursor* cursor, sqlite3_context* context, int i) {
  // Column 0 of the statement is the rowid, so alias column i is read at i + 1.
  sqlite3_result_value(context, sqlite3_column_value(static_cast<AliasCursor*>(cursor)->statement, i + 1));
  return SQLITE_OK;
}

int Rowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
  *rowid = sqlite3_column_int64(static_cast<AliasCursor*>(cursor)->statement, 0);
  return SQLITE_OK;
}

const sqlite3_module& Module() {
  // The module is built once, on first use, and lives for the whole process, as
  // sqlite3_create_module_v2 needs it to.
  static const sqlite3_module module = [] {
    sqlite3_module m{};
    m.iVersion = 1;
    m.xCreate = Connect;  // the data stays with the source: creating is connecting
    m.xConnect = Connect;
    m.xBestIndex = BestIndex;
    m.xDisconnect = Disconnect;
    m.xDestroy = Disconnect;
    m.xOpen = Open;
    m.xClose = Close;
    m.xFilter = Filter;
    m.xNext = Next;
    m.xEof = Eof;
    m.xColumn = Column;
    m.xRowid = Rowid;
    return m;
  }();
  return module;
}

}  // namespace

// The module is registered per connection. A connection that creates or reads an alias must have
// had this called on it.
void RegisterAliasModule(sqlite3* db) {
  Check(db, sqlite3_create_module_v2(db, "STANDIN_ALIAS", &Module(), nullptr, nullptr), "registering STANDIN_ALIAS");
}

}  // namespace standin
