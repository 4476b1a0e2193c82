/*
 * Writes a message tree as document/literal XML through a QXmlStreamWriter. Writer walks the tree
 * recursively: Object opens an element and writes either the stored members or a nil attribute.
 * Member chooses each member's shape: inline repeated list, embedded document, nested object, any,
 * wrapped list or simple text. Items and Simple write list entries, and every piece of character
 * data passes through Text. ToXml wraps the whole tree in a document and turns an error of the
 * writer into ESOAPError.
 */
#include "platform/soap/XmlWriter.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlText.h"

namespace soap {

namespace {

bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

class Writer {
 public:
  Writer(QXmlStreamWriter& w, const TRemotableTypeRegistry& registry) : W(w), Registry(registry) {}

  void Object(const TMessage* message, const QString& ns, const QString& name) {
    W.writeStartElement(ns, name);
    if (message)
      Members(*message);
    else
      Nil();
    W.writeEndElement();
  }

 private:
  void Nil() { W.writeAttribute(XsiNamespace, QStringLiteral("nil"), QStringLiteral("true")); }

  // A carriage return goes as a character reference, or the reader would fold it into the line end;
  // characters XML cannot carry at all are refused rather than dropped.
  void Text(const QString& text, const QString& where) {
    // Checks every character before anything is written, so a refused text leaves none of its
    // characters in the output.
    for (const char32_t c : text.toUcs4())
      if (!IsXmlChar(c))
        throw ESOAPError(QStringLiteral("%1 holds the character U+%2, which XML cannot carry")
                             .arg(where)
                             .arg(uint(c), 4, 16, QLatin1Char('0')));
    // Splitting on carriage returns turns "a\r\nb" into "a" and "\nb", which are written with
    // &#13; between them. Empty pieces, such as those from a leading or doubled carriage return,
    // write only the reference.
    const QStringList lines = text.split(u'\r');
    for (int i = 0; i < lines.size(); ++i) {
      if (i > 0) W.writeEntityReference(QStringLiteral("#13"));
      if (!lines[i].isEmpty()) W.writeCharacters(lines[i]);
    }
  }

  void Member(const TMessage& owner, int index) {
    const TMember& m = owner.Type().Members[index];
    const TValue& value = owner.Get(index);
    // Members flagged unqualified go without a namespace; all others go in the namespace of the
    // owner's type.
    const QString ns = (m.Flags & ofUnqualified) ? QString() : owner.Type().Namespace;
    // An inline list has no element of its own: each item becomes a sibling element named after
    // the member, so three items give three such elements directly in the owner.
    if (m.Kind == TKind::List && (m.Flags & ofRepeatedInline)) {
      Items(m, value, ns, m.Name);
      return;
    }
    // A document member has no wrapping element either, and a member holding no document writes
    // nothing, not even a nil.
    if (m.Kind == TKind::XmlDocument) {
      if (const auto* document = std::get_if<IXMLDocument>(&value)) Document(**document, m.Name);
      return;
    }
    W.writeStartElement(ns, m.Name);
    // A member without a value still gets its element, left empty, and that element carries
    // xsi:nil only when the member is nillable.
    if (std::holds_alternative<std::monostate>(value)) {
      if (m.IsNillable()) Nil();
    } else if (m.Kind == TKind::Object) {
      Members(*std::get<std::unique_ptr<TMessage>>(value));
    } else if (m.Kind == TKind::Any) {
      Any(std::get<QVariant>(value));
    } else if (m.Kind == TKind::List) {
      // A wrapped list writes its items inside the member's element, in the list type's namespace.
      // Each item takes the name the owner's class registered for the member or, if the class
      // registered none, the list type's own item name.
      const QString itemName = Registry.ArrayItemName(owner.Class(), m.Name);
      Items(m, value, m.List->Namespace, itemName.isEmpty() ? m.List->ItemName : itemName);
    } else {
      Text(SimpleToText(m.Kind, m.Enum, value), m.Name);
    }
    W.writeEndElement();
  }

  void Members(const TMessage& message) {
    for (int i = 0; i < int(message.Type().Members.size()); ++i)
      if (message.IsStored(i)) Member(message, i);
  }

  // The document's root element stands in place of the member: the member refers to a global element
  // of that name. With no document held there is nothing to refer to, and nothing is written.
  void Document(const TXMLDocument& document, const QString& member) {
    // The root must carry the member's name, e.g. a member Invoice needs a document whose root is
    // Invoice; a mismatch raises before any of the document is written.
    if (document.RootName() != member)
      throw ESOAPError(QStringLiteral("Member %1 holds a document whose root is %2").arg(member, document.RootName()));
    QXmlStreamReader r(document.XML());
    while (!r.atEnd()) {
      r.readNext();
      // Only element, text, comment and processing-instruction tokens are copied, so the
      // document's own declaration and DTD never land inside the message.
      if (r.isStartElement() || r.isEndElement() || r.isCharacters() || r.isComment() || r.isProcessingInstruction())
        WriteToken(W, r);
    }
  }

  void Any(const QVariant& value) {
    const auto [type, text] = AnyToText(value);
    // Declares xs on the current element so that the xsi:type value, e.g. xs:int for an int
    // variant, resolves where it stands.
    W.writeNamespace(XsdNamespace, QStringLiteral("xs"));
    W.writeAttribute(XsiNamespace, QStringLiteral("type"), QStringLiteral("xs:") + type);
    Text(text, QStringLiteral("An any value"));
  }

  void Items(const TMember& m, const TValue& value, const QString& ns, const QString& name) {
    const TListType& list = *m.List;
    // Dispatches on the list alternative the value holds. A null object item, a null QString or an
    // invalid variant becomes a nil element, while an empty but non-null string gives an empty
    // element. Any other alternative writes no items.
    std::visit(
        [&](const auto& items) {
          using T = std::decay_t<decltype(items)>;
          if constexpr (std::is_same_v<T, TObjectList>) {
            for (const auto& item : items) Object(item.get(), ns, name);
          } else if constexpr (std::is_same_v<T, QStringList>) {
            for (const QString& item : items) Simple(ns, name, item.isNull() ? TValue() : TValue(item), list);
          } else if constexpr (std::is_same_v<T, QList<qint32>> || std::is_same_v<T, QList<TEnumValue>>) {
            for (const auto& item : items) Simple(ns, name, TValue(item), list);
          } else if constexpr (std::is_same_v<T, QVariantList>) {
            for (const QVariant& item : items) {
              W.writeStartElement(ns, name);
              item.isValid() ? Any(item) : Nil();
              W.writeEndElement();
            }
          }
        },
        value);
  }

  void Simple(const QString& ns, const QString& name, const TValue& value, const TListType& list) {
    W.writeStartElement(ns, name);
    if (std::holds_alternative<std::monostate>(value))
      Nil();
    else
      Text(SimpleToText(list.ItemKind, list.ItemEnum, value), list.Name);
    W.writeEndElement();
  }

  QXmlStreamWriter& W;
  const TRemotableTypeRegistry& Registry;
};

}  // namespace

void WriteMessage(QXmlStreamWriter& writer, const TMessage& message, const QString& ns, const QString& name,
                  const TRemotableTypeRegistry& registry) {
  Writer(writer, registry).Object(&message, ns, name);
}

QByteArray ToXml(const TMessage& message, const TRemotableTypeRegistry& registry) {
  QByteArray xml;
  QXmlStreamWriter writer(&xml);
  writer.writeStartDocument();
  // Binds the prefix i to the instance namespace before the root is opened, for the nil attributes
  // written below it.
  writer.writeNamespace(XsiNamespace, QStringLiteral("i"));
  WriteMessage(writer, message, message.Type().Namespace, message.Type().Name, registry);
  writer.writeEndDocument();
  // Catches failures of the writer itself; values the code refuses have already raised from within
  // WriteMessage.
  if (writer.hasError())
    throw ESOAPError(QStringLiteral("The XML of %1 could not be written").arg(message.Type().Name));
  return xml;
}

}  // namespace soap
