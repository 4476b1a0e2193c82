#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace soap {

// The entries of an attribute text such as [Namespace="...", ArrayItemName="item"], in their order.
using TAttributes = QList<QPair<QString, QString>>;

// Raises ESOAPError for a text that is not empty and not of that form.
TAttributes ParseAttributeText(const QString& text);

// The value of a key, or a null string.
QString AttributeValue(const TAttributes& attributes, const QString& key);

}  // namespace soap
