#include "platform/soap/XmlDocument.h"

#include "platform/soap/MarkupBounds.h"
#include "platform/soap/SoapError.h"

namespace soap {

TXMLDocument::TXMLDocument(const QByteArray& xml) : FXml(xml) {
  CheckMarkupBounds(xml, TReadLimits());
  QXmlStreamReader r(xml);
  // The reader itself refuses an empty text and content after the root.
  while (!r.atEnd()) {
    r.readNext();
    if (r.tokenType() == QXmlStreamReader::DTD)
      throw ESOAPError(QStringLiteral("An XML document with a document type declaration is not accepted"));
    if (r.isStartElement()) {
      FRootName = r.name().toString();
      FRootNamespace = r.namespaceUri().toString();
      r.skipCurrentElement();
    }
  }
  if (r.hasError())
    throw ESOAPError(QStringLiteral("XML document, line %1: %2").arg(r.lineNumber()).arg(r.errorString()));
}

void WriteToken(QXmlStreamWriter& writer, const QXmlStreamReader& reader) {
  if (!reader.isStartElement()) {
    writer.writeCurrentToken(reader);
    return;
  }
  // Declared before the element, so that the element and its attributes take these prefixes.
  for (const QXmlStreamNamespaceDeclaration& d : reader.namespaceDeclarations()) {
    if (d.prefix().isEmpty())
      writer.writeDefaultNamespace(d.namespaceUri().toString());
    else
      writer.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
  }
  writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
  writer.writeAttributes(reader.attributes());
}

}  // namespace soap
