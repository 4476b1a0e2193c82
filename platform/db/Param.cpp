/*
 * Converts a parameter's variant into what a driver binds: empty or null to a null QVariant,
 * integral types and booleans to 64-bit integers, floating and currency values to doubles, dates
 * wrapped in DriverDate, and text as strings.
 */
#include "platform/db/Param.h"

#include "platform/db/Connection.h"

namespace db {

QVariant TParam::ToDriver() const {
  switch (value_.Type()) {
    case rtl::varEmpty:
    case rtl::varNull: return {};
    case rtl::varSmallint:
    case rtl::varInteger:
    case rtl::varByte:
    case rtl::varInt64:
    case rtl::varBoolean: return QVariant(qint64(value_.AsInt64()));
    case rtl::varSingle:
    case rtl::varDouble:
    case rtl::varCurrency: return QVariant(value_.AsDouble());
    case rtl::varDate: return QVariant::fromValue(DriverDate{value_.AsDouble()});
    case rtl::varUString: return QVariant(value_.AsString());
  }
  // Any other variant type is bound as its text.
  return QVariant(value_.AsString());
}

}  // namespace db
