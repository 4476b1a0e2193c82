#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace soap {

// What a reader accepts at most: nesting of elements, size of the input (bytes of a document given
// whole, characters read through a stream reader), attributes on one start tag (namespace
// declarations included) and the bytes of one attribute's value.
struct TReadLimits {
  int MaxDepth = 64;
  qint64 MaxSize = 16 * 1024 * 1024;
  int MaxAttributes = 256;
  qint64 MaxAttributeLength = 64 * 1024;
};

// Raises ESOAPError, naming the line, for a start tag with more attributes or a longer attribute value
// than the limits allow. It reads the text once, before the XML parser does: the parser's time on
// one start tag grows with the square of its attributes. Where the text is not well formed the
// scan stops, and the parser refuses it there.
void CheckMarkupBounds(const QByteArray& xml, const TReadLimits& limits);

}  // namespace soap
