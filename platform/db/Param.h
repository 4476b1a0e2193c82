#pragma once
#include <QVariant>

#include "platform/rtl/Variant.h"

namespace db {

// A named parameter of a query, typed by how it was last set.
class TParam {
 public:
  explicit TParam(const QString& name = {}) : name_(name) {}
  const QString& Name() const { return name_; }

  void SetAsString(const QString& v) { value_ = rtl::Variant(v); }
  void SetAsFloat(double v) { value_ = rtl::Variant(v); }
  void SetAsInteger(int v) { value_ = rtl::Variant(qint32(v)); }
  void SetAsDateTime(rtl::TDateTime v) { value_ = rtl::Variant::FromDateTime(v); }
  void SetAsCurrency(rtl::Currency v) { value_ = rtl::Variant(v); }
  void SetValue(const rtl::Variant& v) { value_ = v; }
  void Clear() { value_ = rtl::Variant::Null(); }

  QString AsString() const { return value_.AsString(rtl::OnNull::Default); }
  double AsFloat() const { return value_.AsDouble(rtl::OnNull::Default); }
  int AsInteger() const { return value_.AsInt(rtl::OnNull::Default); }
  rtl::TDateTime AsDateTime() const { return value_.AsDateTime(rtl::OnNull::Default); }
  rtl::Currency AsCurrency() const { return value_.AsCurrency(rtl::OnNull::Default); }
  const rtl::Variant& Value() const { return value_; }
  bool IsNull() const { return value_.IsNull() || value_.IsEmpty(); }
  bool Bound() const { return !value_.IsEmpty(); }

  // The value as the driver binds it (a date as a DriverDate); '' is NULL there.
  QVariant ToDriver() const;

 private:
  QString name_;
  rtl::Variant value_;
};

}  // namespace db
