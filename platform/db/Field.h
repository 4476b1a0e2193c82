#pragma once
#include <QVariant>

#include "platform/db/sqlite/RowSet.h"
#include "platform/rtl/Variant.h"

namespace db {

class TQuery;

// A column of a query's current row. A field of an empty result reads null (0 and "").
class TField {
 public:
  TField(const TQuery* query, int index, const QString& name, bool date)
      : query_(query), index_(index), name_(name), date_(date) {}

  const QString& FieldName() const { return name_; }
  bool IsDate() const { return date_; }
  bool IsNull() const;

  // A date as "dd/mm/yyyy" (with " hh:nn:ss" when not midnight); a number in its shortest form.
  QString AsString() const;
  double AsFloat() const;
  int AsInteger() const { return AsVariant().AsInt(rtl::OnNull::Default); }
  rtl::TDateTime AsDateTime() const { return AsVariant().AsDateTime(rtl::OnNull::Default); }
  rtl::Currency AsCurrency() const { return AsVariant().AsCurrency(rtl::OnNull::Default); }
  // Numbers as floating point (the application's columns are decimals), dates as dates, texts as texts.
  rtl::Variant AsVariant() const;

 private:
  double Number(const RowSet::Cell& cell) const;
  const TQuery* query_;
  int index_;
  QString name_;
  bool date_;
};

}  // namespace db
