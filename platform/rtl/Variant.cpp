/*
 * Conversions of the tagged Variant to plain types. Each As... reader first asks Blank, which
 * turns empty, and null read by default, into the target's zero and raises for a null read
 * strictly. The integer, date and boolean readers then mostly go through AsDouble, so its rules
 * for text and booleans carry into theirs. Parser failures are rethrown as EVariantError naming
 * both types.
 */
#include "platform/rtl/Variant.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

#include <cmath>
#include <limits>

namespace rtl {

Variant Variant::Null() {
  Variant v;
  v.type_ = varNull;
  return v;
}

// Uses the constructor chosen for TDateTime, then re-tags the result so the readers treat it as a
// date.
Variant Variant::FromDateTime(TDateTime value) {
  Variant v(value);
  v.type_ = varDate;
  return v;
}

QString Variant::TypeName(VarType type) {
  switch (type) {
    case varEmpty: return QStringLiteral("Empty");
    case varNull: return QStringLiteral("Null");
    case varSmallint: return QStringLiteral("Smallint");
    case varInteger: return QStringLiteral("Integer");
    case varSingle: return QStringLiteral("Single");
    case varDouble: return QStringLiteral("Double");
    case varCurrency: return QStringLiteral("Currency");
    case varDate: return QStringLiteral("Date");
    case varBoolean: return QStringLiteral("Boolean");
    case varByte: return QStringLiteral("Byte");
    case varInt64: return QStringLiteral("Int64");
    case varUString: return QStringLiteral("UnicodeString");
  }
  // Reached by any code outside the listed kinds.
  return QStringLiteral("Unknown");
}

void Variant::CannotConvert(VarType target) const {
  throw EVariantError(
      QStringLiteral("Could not convert variant of type (%1) into type (%2)").arg(TypeName(type_), TypeName(target)));
}

// True when the value reads as the target's zero; raises for a null read strictly.
bool Variant::Blank(OnNull onNull, VarType target) const {
  if (type_ == varNull && onNull == OnNull::Raise) CannotConvert(target);
  return type_ == varNull || type_ == varEmpty;
}

QString Variant::AsString(OnNull onNull) const {
  if (Blank(onNull, varUString)) return {};
  switch (type_) {
    case varUString: return text_;
    case varBoolean: return int_ ? QStringLiteral("True") : QStringLiteral("False");
    case varSingle:
    case varDouble: return FloatToStr(real_);
    case varDate: return DateTimeToStr(real_);
    case varCurrency: return CurrToStr(Currency::FromRaw(int_));
    // Smallint, Integer, Int64 and Byte, all held in int_, land here.
    default: return IntToStr(int_);
  }
}

double Variant::AsDouble(OnNull onNull) const {
  if (Blank(onNull, varDouble)) return 0;
  switch (type_) {
    case varUString: try { return StrToFloat(text_);
      } catch (const EConvertError&) {
        CannotConvert(varDouble);
      }
    case varSingle:
    case varDouble:
    case varDate: return real_;
    case varCurrency: return Currency::FromRaw(int_).ToDouble();
    // True reads as -1, not 1.
    case varBoolean: return int_ ? -1 : 0;
    default: return double(int_);
  }
}

qint64 Variant::AsInt64(OnNull onNull) const {
  if (Blank(onNull, varInt64)) return 0;
  switch (type_) {
    // Text that is no integer, such as "2.5", is not an error yet: it falls through, is read as a
    // float, and is then rounded.
    case varUString: try { return StrToInt64(text_);
      } catch (const EConvertError&) {
      }
      [[fallthrough]];
    case varSingle:
    case varDouble:
    case varDate:
    case varCurrency: {
      // Fractions round to the nearest, halves to even.
      const double v = std::nearbyint(AsDouble(onNull));
      // Written as a negated comparison so that NaN, which fails every comparison, is refused
      // along with values near the 64-bit range.
      if (!(std::fabs(v) < 9.2e18)) CannotConvert(varInt64);
      return qint64(v);
    }
    case varBoolean: return int_ ? -1 : 0;
    default: return int_;
  }
}

int Variant::AsInt(OnNull onNull) const {
  const qint64 v = AsInt64(onNull);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) CannotConvert(varInteger);
  return int(v);
}

Currency Variant::AsCurrency(OnNull onNull) const {
  if (Blank(onNull, varCurrency)) return {};
  // Currency comes straight from its raw value, with no round trip through double.
  if (type_ == varCurrency) return Currency::FromRaw(int_);
  try {
    return Currency::FromDouble(AsDouble(onNull));
  } catch (const EConvertError&) {
    CannotConvert(varCurrency);
  }
}

TDateTime Variant::AsDateTime(OnNull onNull) const {
  if (Blank(onNull, varDate)) return 0;
  // Numbers and booleans become the date through their AsDouble value.
  if (type_ != varUString) return AsDouble(onNull);
  try {
    return StrToDate(text_);
  } catch (const EConvertError&) {
    CannotConvert(varDate);
  }
}

bool Variant::AsBool(OnNull onNull) const {
  if (Blank(onNull, varBoolean)) return false;
  if (type_ != varUString) return AsDouble(onNull) != 0;
  // Only text is compared with True and False, ignoring case; any other text must read as a
  // number, where non-zero is true.
  if (text_.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
  if (text_.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  return AsDouble(onNull) != 0;
}

QString VarToStr(const Variant& v) { return v.AsString(OnNull::Default); }

}  // namespace rtl
