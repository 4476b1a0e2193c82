/*
 * Maps a member's kind to the index of the TValue alternative that holds it, and gives each plain
 * kind its starting value. Lists of objects, text, int32, enumerations and any values have their
 * own alternatives; a list of any other item kind raises.
 */
#include "platform/soap/MemberValue.h"

#include "platform/soap/Message.h"
#include "platform/soap/SoapError.h"

namespace soap {

namespace {

template <class T>
constexpr std::size_t Alt() {
  // The short-circuiting fold stops at the first alternative equal to T. When none matches, the
  // result stays 0, which cannot be told apart from the first alternative.
  return []<std::size_t... I>(std::index_sequence<I...>) {
    std::size_t index = 0;
    ((std::is_same_v<std::variant_alternative_t<I, TValue>, T> ? (index = I, true) : false) || ...);
    return index;
  }
  (std::make_index_sequence<std::variant_size_v<TValue>>{});
}

std::size_t ListAlternative(const TListType& list) {
  switch (list.ItemKind) {
    case TKind::Object: return Alt<TObjectList>();
    case TKind::Text: return Alt<QStringList>();
    case TKind::Int32: return Alt<QList<qint32>>();
    case TKind::Enumeration: return Alt<QList<TEnumValue>>();
    case TKind::Any: return Alt<QVariantList>();
    default: break;
  }
  throw ESOAPError(QStringLiteral("List type %1 has items of a kind no list holds").arg(list.Name));
}

}  // namespace

std::size_t ValueAlternative(const TMember& member) {
  switch (member.Kind) {
    case TKind::Text: return Alt<QString>();
    case TKind::Int32: return Alt<qint32>();
    case TKind::Int64: return Alt<qint64>();
    case TKind::Int16: return Alt<qint16>();
    case TKind::UInt8: return Alt<quint8>();
    case TKind::Double: return Alt<double>();
    case TKind::Boolean: return Alt<bool>();
    case TKind::Enumeration: return Alt<TEnumValue>();
    case TKind::DateTime: return Alt<std::unique_ptr<TXSDateTime>>();
    case TKind::Decimal: return Alt<std::unique_ptr<TXSDecimal>>();
    case TKind::Object: return Alt<std::unique_ptr<TMessage>>();
    case TKind::Any: return Alt<QVariant>();
    case TKind::List: return ListAlternative(*member.List);
    case TKind::XmlDocument: return Alt<IXMLDocument>();
  }
  // A Kind value outside the listed cases yields 0.
  return 0;
}

// These are the same seven kinds that InitialValue gives a zero, so the two switches must stay in
// step.
bool HoldsPlainValue(const TMember& member) {
  switch (member.Kind) {
    case TKind::Int32:
    case TKind::Int64:
    case TKind::Int16:
    case TKind::UInt8:
    case TKind::Double:
    case TKind::Boolean:
    case TKind::Enumeration: return true;
    default: return false;
  }
}

TValue InitialValue(const TMember& member) {
  switch (member.Kind) {
    case TKind::Int32: return qint32(0);
    case TKind::Int64: return qint64(0);
    case TKind::Int16: return qint16(0);
    case TKind::UInt8: return quint8(0);
    case TKind::Double: return 0.0;
    case TKind::Boolean: return false;
    case TKind::Enumeration: return TEnumValue{};
    // Every other kind, text and objects included, starts as monostate.
    default: return std::monostate{};
  }
}

}  // namespace soap
