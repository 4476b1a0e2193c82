/*
 * Keeps a query's rows as fixed-size Cell records in one vector and all their texts in one byte
 * string, each text addressed by offset and size. In forward-only mode, AddRow writes the held
 * rows to a scratch file as a block once the held cells and texts reach kBlockBytes. Complete
 * writes the last block, rewinds and loads the first one, and Reach then loads later blocks in
 * order. first_ counts the rows before the held block, so At can map a row number to the held
 * cells.
 */
#include "platform/db/sqlite/RowSet.h"

#include "platform/db/DatabaseError.h"

#include <algorithm>

namespace db {

namespace {

// A block holds this much of cells and texts, and one row more than fits in it: a few hundred header
// rows, a few thousand of a narrow statement.
constexpr std::size_t kBlockBytes = 256 * 1024;

// The column count is not stored here, so ReadBlock sizes cells_ with columns_ as the last AddRow
// set it.
struct BlockHead {
  quint32 rows;
  quint32 textBytes;
};

}  // namespace

void RowSet::Clear() {
  cells_.clear();
  text_.clear();
  columns_ = 0;
  rows_ = 0;
  first_ = 0;
  spilled_.reset();
}

RowSet::Cell* RowSet::AddRow(int columns) {
  columns_ = columns;
  if (forwardOnly_ && cells_.size() * sizeof(Cell) + text_.size() >= kBlockBytes) Spill();
  const std::size_t first = cells_.size();
  if (cells_.capacity() < first + std::size_t(columns))
    cells_.reserve(std::max({2 * cells_.capacity(), first + std::size_t(columns), std::size_t(columns) * 32}));
  cells_.resize(first + std::size_t(columns));
  ++rows_;
  return cells_.data() + first;
}

void RowSet::SetText(Cell& cell, const char* text, std::size_t size) {
  cell.kind = Cell::Text;
  // Offsets count from the start of text_ for the block held. Spill clears text_ together with
  // cells_, so the offsets in each block written stay valid for that block.
  cell.text = {quint32(text_.size()), quint32(size)};
  // A set's texts grow from room for a few rows, not from the few bytes a string starts with.
  if (text_.capacity() < text_.size() + size)
    text_.reserve(std::max({2 * text_.capacity(), text_.size() + size, std::size_t(1024)}));
  text_.append(text ? text : "", size);
}

void RowSet::Append(sqlite3_stmt* s, int columns) {
  Cell* cell = AddRow(columns);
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
        SetText(*cell, text, std::size_t(sqlite3_value_bytes(value)));
      }
    }
  }
}

void RowSet::Spill() {
  if (!spilled_)
    spilled_ = std::make_unique<rtl::ScratchFile>(QStringLiteral("a query's rows"),
                                                  [](const QString& message) { throw EDatabaseError(message); });
  const BlockHead head{quint32(Held()), quint32(text_.size())};
  spilled_->Write(&head, sizeof head);
  spilled_->Write(cells_.data(), cells_.size() * sizeof(Cell));
  spilled_->Write(text_.data(), text_.size());
  cells_.clear();
  text_.clear();
}

void RowSet::Complete() {
  if (!spilled_) return;
  if (!cells_.empty()) Spill();
  spilled_->Rewind();
  first_ = 0;
  ReadBlock();
}

void RowSet::ReadBlock() {
  BlockHead head{};
  spilled_->Read(&head, sizeof head);
  cells_.resize(std::size_t(head.rows) * std::size_t(columns_));
  text_.resize(head.textBytes);
  spilled_->Read(cells_.data(), cells_.size() * sizeof(Cell));
  spilled_->Read(text_.data(), text_.size());
}

void RowSet::Reach(int row) {
  // Moves only forward, skipping whole blocks until the row is held or no rows remain.
  while (row >= first_ + Held() && first_ + Held() < rows_) {
    first_ += Held();
    ReadBlock();
  }
}

}  // namespace db
