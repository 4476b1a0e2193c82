#pragma once
#include <sqlite3.h>

#include <QStringList>
#include <QVector>
#include <string>
#include <vector>

namespace db {

// The rows of a SELECT, read to the end when it is opened, each cell as SQLite gave it: numbers as they
// are and texts as their UTF-8 bytes, made a QString only when a field is read. Prints read a few of the
// many columns they select, so no cell is converted ahead of its read.
class RowSet {
 public:
  struct Cell {
    enum Kind : quint8 { Null, Integer, Real, Text };
    Kind kind = Null;
    union {
      qint64 integer;
      double real;
      struct {
        quint32 offset;
        quint32 size;
      } text;
    };
  };

  QStringList names;
  QVector<bool> dates;  // column holds dates (declared DATE, or computed as one)

  int Rows() const { return columns_ ? int(cells_.size() / std::size_t(columns_)) : 0; }
  bool Empty() const { return cells_.empty(); }
  const Cell& At(int row, int column) const { return cells_[std::size_t(row) * columns_ + column]; }
  QString Text(const Cell& cell) const {
    return QString::fromUtf8(text_.data() + cell.text.offset, qsizetype(cell.text.size));
  }

  // No rows, the room they took kept for the next read: a query reopened for every document reads
  // into the same cells.
  void Clear() {
    cells_.clear();
    text_.clear();
    columns_ = 0;
  }
  // Appends the statement's current row.
  void Append(sqlite3_stmt* statement, int columns);

 private:
  int columns_ = 0;
  std::vector<Cell> cells_;
  std::string text_;
};

}  // namespace db
