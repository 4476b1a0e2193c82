#pragma once

#include "platform/soap/TypeInfo.h"
#include "platform/soap/Value.h"

#include <QString>

// The lexical forms of simple values on the wire.
namespace soap {

inline const QString XsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString XsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// The text of a value of a simple kind (not Object, Any or List). Raises ESOAPError for an
// enumeration ordinal outside its enumeration.
QString SimpleToText(TKind kind, const TEnumType* enumType, const TValue& value);

// The value of a text of a simple kind; raises ESOAPError for a text that is not one.
TValue SimpleFromText(TKind kind, const TEnumType* enumType, const QString& text);

// An any value's XML Schema type name and text; raises ESOAPError for a variant of another type.
QPair<QString, QString> AnyToText(const QVariant& value);
QVariant AnyFromText(const QString& xsdType, const QString& text);

}  // namespace soap
