/*
 * Converts simple values between their typed form and their XML Schema text, in both directions.
 * SimpleToText and SimpleFromText dispatch on a member's kind, while AnyToText and AnyFromText key
 * variants by an XML Schema type name instead. Every text that does not parse, and every integer
 * outside its type's range, ends in ESOAPError through Invalid, which names the type and the
 * offending text.
 */
#include "platform/soap/XmlText.h"

#include "platform/soap/Message.h"
#include "platform/soap/SoapError.h"

#include <cmath>
#include <limits>

namespace soap {

namespace {

// Infinities and NaN have their own XML Schema spellings; 17 significant digits let any double
// read back as the same value, e.g. 0.1 is written as 0.10000000000000001.
QString DoubleToText(double d) {
  if (std::isnan(d)) return QStringLiteral("NaN");
  if (std::isinf(d)) return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  return QString::number(d, 'g', 17);
}

[[noreturn]] void Invalid(const QString& what, const QString& text) {
  throw ESOAPError(QStringLiteral("Invalid %1 value \"%2\"").arg(what, text));
}

// Parses through 64 bits and then checks T's range, so one routine serves every width: "300" as
// quint8 fails the upper check and "-1" fails the lower one. Surrounding whitespace is ignored,
// and empty text fails to parse.
template <class T>
T IntegerFromText(const QString& text, const char* what) {
  bool ok = false;
  const qlonglong v = text.trimmed().toLongLong(&ok);
  if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
    Invalid(QString::fromLatin1(what), text);
  return T(v);
}

// Accepts only the four lexical forms of xs:boolean after trimming; anything else, "TRUE"
// included, raises.
bool BooleanFromText(const QString& text) {
  const QString t = text.trimmed();
  if (t == u"true" || t == u"1") return true;
  if (t == u"false" || t == u"0") return false;
  Invalid(QStringLiteral("boolean"), text);
}

double DoubleFromText(const QString& text) {
  const QString t = text.trimmed();
  if (t == u"INF") return std::numeric_limits<double>::infinity();
  if (t == u"-INF") return -std::numeric_limits<double>::infinity();
  if (t == u"NaN") return std::numeric_limits<double>::quiet_NaN();
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok) Invalid(QStringLiteral("double"), text);
  return d;
}

}  // namespace

QString SimpleToText(TKind kind, const TEnumType* enumType, const TValue& value) {
  switch (kind) {
    case TKind::Text: return std::get<QString>(value);
    case TKind::Int32: return QString::number(std::get<qint32>(value));
    case TKind::Int64: return QString::number(std::get<qint64>(value));
    case TKind::Int16: return QString::number(std::get<qint16>(value));
    case TKind::UInt8: return QString::number(std::get<quint8>(value));
    case TKind::Double: return DoubleToText(std::get<double>(value));
    case TKind::Boolean: return std::get<bool>(value) ? QStringLiteral("true") : QStringLiteral("false");
    case TKind::Enumeration: {
      const int ordinal = std::get<TEnumValue>(value).Ordinal;
      // Ordinals index the enumeration's names, so one at or past their count, e.g. ordinal 3 for
      // three names, raises.
      if (ordinal >= enumType->Values.size())
        throw ESOAPError(QStringLiteral("Enumeration %1 has no value %2").arg(enumType->Name).arg(ordinal));
      return enumType->Values[ordinal];
    }
    case TKind::DateTime: return std::get<std::unique_ptr<TXSDateTime>>(value)->NativeToXS();
    case TKind::Decimal: return std::get<std::unique_ptr<TXSDecimal>>(value)->NativeToXS();
    default: break;
  }
  throw ESOAPError(QStringLiteral("Not a simple value"));
}

// Text values are kept exactly as given, whitespace included, while numbers and booleans are
// trimmed before parsing.
TValue SimpleFromText(TKind kind, const TEnumType* enumType, const QString& text) {
  switch (kind) {
    case TKind::Text: return text;
    case TKind::Int32: return IntegerFromText<qint32>(text, "int");
    case TKind::Int64: return IntegerFromText<qint64>(text, "long");
    case TKind::Int16: return IntegerFromText<qint16>(text, "short");
    case TKind::UInt8: return IntegerFromText<quint8>(text, "unsignedByte");
    case TKind::Double: return DoubleFromText(text);
    case TKind::Boolean: return BooleanFromText(text);
    case TKind::Enumeration: {
      // Enumeration values are names, compared exactly: case and accents included.
      const int ordinal = enumType->Ordinal(text);
      // A name missing from the enumeration raises, with the enumeration's name standing as the
      // type in the message.
      if (ordinal < 0) Invalid(enumType->Name, text);
      return TEnumValue{quint8(ordinal)};
    }
    case TKind::DateTime: {
      auto v = std::make_unique<TXSDateTime>();
      v->XSToNative(text);
      return v;
    }
    case TKind::Decimal: return std::make_unique<TXSDecimal>(text);
    default: break;
  }
  throw ESOAPError(QStringLiteral("Not a simple value"));
}

// Picks the XML Schema type from the variant's own type, e.g. a qlonglong 7 gives ("long", "7").
// Variants of any other type, an invalid one included, raise.
QPair<QString, QString> AnyToText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString: return {QStringLiteral("string"), value.toString()};
    case QMetaType::Int: return {QStringLiteral("int"), QString::number(value.toInt())};
    case QMetaType::LongLong: return {QStringLiteral("long"), QString::number(value.toLongLong())};
    case QMetaType::Double: return {QStringLiteral("double"), DoubleToText(value.toDouble())};
    case QMetaType::Bool:
      return {QStringLiteral("boolean"), value.toBool() ? QStringLiteral("true") : QStringLiteral("false")};
    default: break;
  }
  throw ESOAPError(
      QStringLiteral("An any value of type %1 has no XML form").arg(QString::fromLatin1(value.typeName())));
}

// The name is xsi:type without its prefix. An empty name reads as a string, and an unlisted type
// raises rather than being read as text.
QVariant AnyFromText(const QString& xsdType, const QString& text) {
  if (xsdType.isEmpty() || xsdType == u"string") return text;
  if (xsdType == u"int") return IntegerFromText<qint32>(text, "int");
  if (xsdType == u"long") return IntegerFromText<qint64>(text, "long");
  if (xsdType == u"double") return DoubleFromText(text);
  if (xsdType == u"boolean") return BooleanFromText(text);
  throw ESOAPError(QStringLiteral("An any value of type %1 is not read").arg(xsdType));
}

}  // namespace soap
