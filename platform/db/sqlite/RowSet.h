#pragma once
#include <sqlite3.h>

#include <QStringList>
#include <QVector>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/ScratchFile.h"

namespace db {

// The rows of a SELECT, read to the end when it is opened, each cell as the engine gave it: numbers as they
// are and texts as their UTF-8 bytes, made a QString only when a field is read. Prints read a few of the
// many columns they select, so no cell is converted ahead of its read.
//
// Read forward only, a set holds one block of rows at a time: once the rows read exceed a block, each
// block goes to a scratch file as it fills and comes back as the reader moves past the one before. A
// header of thousands of documents, read once from first to last, then costs one block of memory, and the
// statement still ends at its open, so that no read of it stays open across the writes that follow.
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

  // Takes effect at the next read.
  void SetForwardOnly(bool forwardOnly) { forwardOnly_ = forwardOnly; }
  int Rows() const { return rows_; }
  bool Empty() const { return rows_ == 0; }
  // A row held: forward only, one of the block Reach last made current.
  const Cell& At(int row, int column) const { return cells_[std::size_t(row - first_) * columns_ + column]; }
  QString Text(const Cell& cell) const {
    return QString::fromUtf8(text_.data() + cell.text.offset, qsizetype(cell.text.size));
  }
  // The rows in memory.
  int Held() const { return columns_ ? int(cells_.size() / std::size_t(columns_)) : 0; }

  // No rows, the room they took kept for the next read: a query reopened for every document reads
  // into the same cells.
  void Clear();
  // Appends the statement's current row.
  void Append(sqlite3_stmt* statement, int columns);
  // Appends a row of `columns` cells for a driver to fill, each set through its fields or SetText.
  Cell* AddRow(int columns);
  void SetText(Cell& cell, const char* text, std::size_t size);
  bool ForwardOnly() const { return forwardOnly_; }
  // After the statement's last row.
  void Complete();
  // Forward only: the block that holds `row`, which comes at or after the rows held, read in.
  void Reach(int row);

 private:
  void Spill();
  void ReadBlock();

  bool forwardOnly_ = false;
  int columns_ = 0;
  int rows_ = 0;   // of the whole set
  int first_ = 0;  // the first row held
  std::vector<Cell> cells_;
  std::string text_;
  std::unique_ptr<rtl::ScratchFile> spilled_;  // the blocks written, while there are
};

}  // namespace db
