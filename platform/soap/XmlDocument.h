#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace soap {

// An XML document as a member value: well formed, one root element, no document type declaration.
// It is held by counted reference (IXMLDocument): a message that holds one drops its reference when
// destroyed, and the document goes with its last holder.
class TXMLDocument {
 public:
  // Raises ESOAPError for a text that is not such a document.
  explicit TXMLDocument(const QByteArray& xml);

  const QByteArray& XML() const { return FXml; }
  const QString& RootName() const { return FRootName; }  // local name
  const QString& RootNamespace() const { return FRootNamespace; }

 private:
  QByteArray FXml;
  QString FRootName;
  QString FRootNamespace;
};

using IXMLDocument = std::shared_ptr<TXMLDocument>;

// Writes the reader's current token; a start element keeps the prefixes it declares, so a copied
// document reads as the original did.
void WriteToken(QXmlStreamWriter& writer, const QXmlStreamReader& reader);

}  // namespace soap
