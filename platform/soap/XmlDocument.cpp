#include "platform/soap/XmlDocument.h"

#include "platform/soap/SoapError.h"

#include <QXmlStreamReader>

namespace soap {

TXMLDocument::TXMLDocument(const QByteArray& xml) : FXml(xml)
{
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

}  // namespace soap
