/*
 * Reads the query's current-row cell as the type asked, converting from the cell's stored kind.
 * Number turns integers, reals and texts into doubles, and a date column's number becomes a date.
 * A missing cell (closed query or no rows) or a null one reads as null, 0 or an empty string.
 */
#include "platform/db/Field.h"

#include "platform/db/Query.h"
#include "platform/rtl/Strings.h"

namespace db {

namespace {

using Cell = RowSet::Cell;

// CurrentCell returns nullptr for a closed or empty query, which reads the same as a NULL cell.
bool Null(const Cell* cell) { return !cell || cell->kind == Cell::Null; }

}  // namespace

bool TField::IsNull() const { return Null(query_->CurrentCell(index_)); }

// Cells are read straight from the row, converted only as far as the read needs: prints read every
// amount and text through here.
double TField::Number(const RowSet::Cell& cell) const {
  switch (cell.kind) {
    case Cell::Integer: return double(cell.integer);
    case Cell::Real: return cell.real;
    case Cell::Text: return query_->rows_.Text(cell).toDouble();
    case Cell::Null: break;
  }
  return 0;
}

rtl::Variant TField::AsVariant() const {
  const RowSet::Cell* cell = query_->CurrentCell(index_);
  if (Null(cell)) return rtl::Variant::Null();
  // A date column holds a day count; any kind of cell there is read as that number.
  if (date_) return rtl::Variant::FromDateTime(Number(*cell));
  if (cell->kind == Cell::Text) return rtl::Variant(query_->rows_.Text(*cell));
  return rtl::Variant(Number(*cell));
}

double TField::AsFloat() const {
  const RowSet::Cell* cell = query_->CurrentCell(index_);
  if (Null(cell)) return 0;
  if (date_ || cell->kind != Cell::Text) return Number(*cell);
  return rtl::Variant(query_->rows_.Text(*cell)).AsDouble(rtl::OnNull::Default);
}

QString TField::AsString() const {
  const RowSet::Cell* cell = query_->CurrentCell(index_);
  if (Null(cell)) return {};
  // Dates are formatted from the day number rather than read as text.
  if (date_) return rtl::DateTimeToStr(Number(*cell));
  switch (cell->kind) {
    case Cell::Integer: return rtl::IntToStr(cell->integer);
    case Cell::Real: return rtl::FloatToStr(cell->real);
    default: return query_->rows_.Text(*cell);
  }
}

}  // namespace db
