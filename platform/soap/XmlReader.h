#pragma once

#include "platform/soap/MarkupBounds.h"
#include "platform/soap/Message.h"
#include "platform/soap/RemotableTypeRegistry.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <memory>

namespace soap {

// Reads the element at which the reader stands as an object of the type: into the first class
// registered under the type's namespace and name. A nil element gives null. Raises ESOAPError, naming
// the line, for XML that is not well formed, has a DTD, exceeds the limits, or does not fit the type.
// A caller that makes the reader from a text of outside origin checks it with CheckMarkupBounds first.
std::unique_ptr<TMessage> ReadMessage(QXmlStreamReader& reader, const TComplexType& type,
                                      const TReadLimits& limits = {},
                                      const TRemotableTypeRegistry& registry = RemotableTypeRegistry());

// A document whose root element is named after the type, in its namespace (as ToXml writes it).
std::unique_ptr<TMessage> FromXml(const QByteArray& xml, const TComplexType& type, const TReadLimits& limits = {},
                                  const TRemotableTypeRegistry& registry = RemotableTypeRegistry());

}  // namespace soap
