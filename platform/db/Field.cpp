#include "platform/db/Field.h"

#include "platform/db/Query.h"
#include "platform/rtl/Strings.h"

namespace db {

QVariant TField::Cell() const {
  const QVariant* cell = query_->CurrentCell(index_);
  return cell ? *cell : QVariant();
}

rtl::Variant TField::AsVariant() const {
  const QVariant cell = Cell();
  if (!cell.isValid()) return rtl::Variant::Null();
  if (date_) return rtl::Variant::FromDateTime(cell.toDouble());
  switch (cell.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double:
      return rtl::Variant(cell.toDouble());
    default:
      return rtl::Variant(cell.toString());
  }
}

double TField::AsFloat() const {
  // Numbers and dates straight from the cell: prints read every amount through here.
  const QVariant* cell = query_->CurrentCell(index_);
  if (!cell || !cell->isValid()) return 0;
  if (date_ || cell->typeId() == QMetaType::LongLong || cell->typeId() == QMetaType::Double) return cell->toDouble();
  return AsVariant().AsDouble(rtl::OnNull::Default);
}

QString TField::AsString() const {
  const QVariant cell = Cell();
  if (!cell.isValid()) return {};
  if (date_) return rtl::DateTimeToStr(cell.toDouble());
  switch (cell.typeId()) {
    case QMetaType::LongLong:
      return rtl::IntToStr(cell.toLongLong());
    case QMetaType::Double:
      return rtl::FloatToStr(cell.toDouble());
    default:
      return cell.toString();
  }
}

}  // namespace db
