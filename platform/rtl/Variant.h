#pragma once
// The tagged value the data layer and the library pass around.

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QtGlobal>

namespace rtl {

// Type codes of the kinds; code that writes values by kind branches on them.
enum VarType : quint16 {
  varEmpty = 0x0000,
  varNull = 0x0001,
  varSmallint = 0x0002,  // 16-bit signed
  varInteger = 0x0003,   // 32-bit signed
  varSingle = 0x0004,
  varDouble = 0x0005,
  varCurrency = 0x0006,
  varDate = 0x0007,
  varBoolean = 0x000B,
  varByte = 0x0011,  // 8-bit unsigned
  varInt64 = 0x0014,
  varUString = 0x0102,  // text
};

// How a read treats null: as an error (the default), or as 0 / "" as the data layer reads null fields.
enum class OnNull { Raise, Default };

class Variant {
 public:
  Variant() = default;  // empty
  Variant(qint16 v) : type_(varSmallint), int_(v) {}
  Variant(qint32 v) : type_(varInteger), int_(v) {}
  Variant(qint64 v) : type_(varInt64), int_(v) {}
  Variant(quint8 v) : type_(varByte), int_(v) {}
  Variant(float v) : type_(varSingle), real_(v) {}
  Variant(double v) : type_(varDouble), real_(v) {}
  Variant(Currency v) : type_(varCurrency), int_(v.Raw()) {}
  Variant(bool v) : type_(varBoolean), int_(v) {}
  Variant(const QString& v) : type_(varUString), text_(v) {}
  Variant(const char* v) : type_(varUString), text_(QString::fromUtf8(v)) {}
  static Variant Null();
  static Variant FromDateTime(TDateTime v);

  VarType Type() const { return type_; }
  bool IsEmpty() const { return type_ == varEmpty; }
  bool IsNull() const { return type_ == varNull; }
  // The kind's name, as conversion errors print it.
  static QString TypeName(VarType type);

  // Conversions raise EVariantError when the value cannot be read as the type; empty reads as 0 / "".
  QString AsString(OnNull onNull = OnNull::Raise) const;
  double AsDouble(OnNull onNull = OnNull::Raise) const;
  int AsInt(OnNull onNull = OnNull::Raise) const;
  qint64 AsInt64(OnNull onNull = OnNull::Raise) const;
  Currency AsCurrency(OnNull onNull = OnNull::Raise) const;
  TDateTime AsDateTime(OnNull onNull = OnNull::Raise) const;
  bool AsBool(OnNull onNull = OnNull::Raise) const;

 private:
  bool Blank(OnNull onNull, VarType target) const;
  [[noreturn]] void CannotConvert(VarType target) const;

  VarType type_ = varEmpty;
  qint64 int_ = 0;
  double real_ = 0;
  QString text_;
};

// The text form, null as "".
QString VarToStr(const Variant& v);

}  // namespace rtl
