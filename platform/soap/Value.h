#pragma once

#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"
#include "platform/soap/XmlDocument.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <variant>
#include <vector>

namespace soap {

class TMessage;

// An enumeration value: its ordinal; the wire carries the name at that ordinal.
struct TEnumValue {
  quint8 Ordinal = 0;
  friend bool operator==(TEnumValue, TEnumValue) = default;
};

using TObjectList = std::vector<std::unique_ptr<TMessage>>;

// The value of one member. std::monostate is "no value": a text, object, any value or list that holds
// nothing (written as nil where the member is nillable). Object values are owned by whoever holds the
// TValue, so an object has exactly one owner; an XML document is shared by counted reference.
using TValue =
    std::variant<std::monostate, QString, qint32, qint64, qint16, quint8, double, bool, TEnumValue,
                 std::unique_ptr<TXSDateTime>, std::unique_ptr<TXSDecimal>, std::unique_ptr<TMessage>, QVariant,
                 TObjectList, QStringList, QList<qint32>, QList<TEnumValue>, QVariantList, IXMLDocument>;

}  // namespace soap
