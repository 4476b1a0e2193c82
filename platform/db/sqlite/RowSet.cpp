#include "platform/db/sqlite/RowSet.h"

namespace db {

void RowSet::Append(sqlite3_stmt* s, int columns) {
  columns_ = columns;
  for (int i = 0; i < columns; ++i) {
    Cell& cell = cells_.emplace_back();
    switch (sqlite3_column_type(s, i)) {
      case SQLITE_INTEGER:
        cell.kind = Cell::Integer;
        cell.integer = sqlite3_column_int64(s, i);
        break;
      case SQLITE_FLOAT:
        cell.kind = Cell::Real;
        cell.real = sqlite3_column_double(s, i);
        break;
      case SQLITE_NULL:
        cell.kind = Cell::Null;
        cell.integer = 0;
        break;
      default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        const int size = sqlite3_column_bytes(s, i);
        cell.kind = Cell::Text;
        cell.text = {quint32(text_.size()), quint32(size)};
        text_.append(text ? text : "", std::size_t(size));
      }
    }
  }
}

}  // namespace db
