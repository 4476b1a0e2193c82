#include "platform/db/sqlite/RowSet.h"

#include <algorithm>

namespace db {

void RowSet::Append(sqlite3_stmt* s, int columns) {
  columns_ = columns;
  const std::size_t first = cells_.size();
  if (cells_.capacity() < first + std::size_t(columns))
    cells_.reserve(std::max({2 * cells_.capacity(), first + std::size_t(columns), std::size_t(columns) * 32}));
  cells_.resize(first + std::size_t(columns));
  Cell* cell = cells_.data() + first;
  for (int i = 0; i < columns; ++i, ++cell) {
    sqlite3_value* value = sqlite3_column_value(s, i);
    switch (sqlite3_value_type(value)) {
      case SQLITE_INTEGER:
        cell->kind = Cell::Integer;
        cell->integer = sqlite3_value_int64(value);
        break;
      case SQLITE_FLOAT:
        cell->kind = Cell::Real;
        cell->real = sqlite3_value_double(value);
        break;
      case SQLITE_NULL:
        cell->kind = Cell::Null;
        cell->integer = 0;
        break;
      default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        cell->kind = Cell::Text;
        cell->text = {quint32(text_.size()), quint32(size)};
        // A set's texts grow from room for a few rows, not from the few bytes a string starts with.
        if (text_.capacity() < text_.size() + std::size_t(size))
          text_.reserve(std::max({2 * text_.capacity(), text_.size() + std::size_t(size), std::size_t(1024)}));
        text_.append(text ? text : "", std::size_t(size));
      }
    }
  }
}

}  // namespace db
