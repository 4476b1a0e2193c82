#pragma once

#include "platform/soap/Message.h"
#include "platform/soap/RemotableTypeRegistry.h"

#include <QByteArray>
#include <QXmlStreamWriter>

namespace soap {

// Writes a message document/literal as the element ns:name: its stored members in member order,
// a member without value as nil where it is nillable, list items under the item name the class
// registered for the member.
void WriteMessage(QXmlStreamWriter& writer, const TMessage& message, const QString& ns, const QString& name,
                  const TRemotableTypeRegistry& registry = RemotableTypeRegistry());

// The message as a document whose root element is named after its type, in its type's namespace.
QByteArray ToXml(const TMessage& message, const TRemotableTypeRegistry& registry = RemotableTypeRegistry());

}  // namespace soap
