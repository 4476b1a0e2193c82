/*
 * Turns XML into a TMessage tree by walking a QXmlStreamReader in step with the registered type
 * descriptions. Object reads children one by one, resolves each to a member, and dispatches
 * through MemberValue, Item, Parse and AnyValue. These all share the reader position and a depth
 * counter. Every token passes through Next, which enforces the size, depth and attribute limits
 * and rejects document type declarations. FromXml parses a whole document; ReadMessage starts at a
 * start element the caller has already reached.
 */
#include "platform/soap/XmlReader.h"

#include "platform/soap/MemberValue.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlText.h"

#include <map>

namespace soap {

namespace {

class Reader {
 public:
  Reader(QXmlStreamReader& r, const TReadLimits& limits, const TRemotableTypeRegistry& registry)
      : R(r), Limits(limits), Registry(registry) {}

  // At the start element of the object.
  std::unique_ptr<TMessage> Object(const TComplexType& type) {
    // Text reads through to the end element and raises if the nil element has children.
    if (IsNil()) {
      Text();
      return nullptr;
    }
    // Resolved through the registry, so the first class registered for this namespace and name is
    // used.
    const TClassInfo* cls = Registry.ClassFor(type.Namespace, type.Name);
    if (!cls) Fail(QStringLiteral("No class is registered for type %1").arg(type.Name));
    auto message = std::make_unique<TMessage>(*cls);
    // Inline list items are gathered per member index and stored after the loop. The map makes
    // their Set order follow member order.
    std::map<int, TValue> inlineLists;
    while (NextChild()) {
      const int index = type.IndexOf(R.name().toString());
      if (index < 0) Fail(QStringLiteral("Type %1 has no member %2").arg(type.Name, R.name().toString()));
      const TMember& m = type.Members[index];
      // A member that refers to a global element takes that element's namespace.
      if (!(m.Flags & ofReference)) Expect((m.Flags & ofUnqualified) ? QString() : type.Namespace, m.Name);
      if (m.Kind == TKind::List && (m.Flags & ofRepeatedInline)) {
        TValue& list = inlineLists[index];
        // The first item of a member creates the list alternative that matches its item kind.
        if (std::holds_alternative<std::monostate>(list)) list = EmptyList(*m.List);
        Item(*m.List, list);
        continue;
      }
      TValue value = MemberValue(*message, m);
      // A nil element for a plain-kind member gets no value, which Set would refuse, so that
      // member keeps its zero and stays unstored.
      if (!std::holds_alternative<std::monostate>(value) || !HoldsPlainValue(m)) message->Set(index, std::move(value));
    }
    // Members whose items never appeared stay unset.
    for (auto& [index, list] : inlineLists) message->Set(index, std::move(list));
    return message;
  }

  [[noreturn]] void Fail(const QString& why) const {
    throw ESOAPError(QStringLiteral("XML line %1: %2").arg(R.lineNumber()).arg(why));
  }

  // Reads up to the next start element, checking the input and the limits.
  void Next() {
    // Every token, including end elements and text, passes here, so the limits below see the whole
    // input.
    R.readNext();
    if (R.hasError()) Fail(R.errorString());
    if (R.tokenType() == QXmlStreamReader::DTD) Fail(QStringLiteral("A document type declaration is not accepted"));
    if (R.characterOffset() > Limits.MaxSize)
      Fail(QStringLiteral("The document exceeds %1 characters").arg(Limits.MaxSize));
    // Depth grows at each start element and shrinks at each end element, so it counts open
    // elements.
    if (R.isStartElement() && ++Depth > Limits.MaxDepth)
      Fail(QStringLiteral("Elements nest deeper than %1").arg(Limits.MaxDepth));
    // Namespace declarations count against the same limit as attributes.
    if (R.isStartElement() && R.attributes().size() + R.namespaceDeclarations().size() > Limits.MaxAttributes)
      Fail(QStringLiteral("A start tag has more than %1 attributes").arg(Limits.MaxAttributes));
    if (R.isEndElement()) --Depth;
  }

  void Expect(const QString& ns, const QString& name) const {
    if (R.name() != name || R.namespaceUri() != ns)
      Fail(QStringLiteral("Element {%1}%2 where {%3}%4 was expected")
               .arg(R.namespaceUri().toString(), R.name().toString(), ns, name));
  }

  int Depth = 0;

 private:
  // Inside an element of element content: true at the next child's start, false at the end.
  bool NextChild() {
    for (;;) {
      Next();
      if (R.isStartElement()) return true;
      if (R.isEndElement()) return false;
      if (R.isCharacters() && !R.isWhitespace()) Fail(QStringLiteral("Text where elements were expected"));
    }
  }

  // The text content of the current element; the reader ends at its end element.
  QString Text() {
    QString text(1, u' ');
    text.truncate(0);  // an empty element is an empty text, not a null one
    for (;;) {
      Next();
      if (R.isEndElement()) return text;
      // Mixed content is refused: a text member may hold no child element.
      if (R.isStartElement()) Fail(QStringLiteral("Element %1 where text was expected").arg(R.name().toString()));
      if (R.isCharacters()) text += R.text();
    }
  }

  bool IsNil() const {
    const auto nil = R.attributes().value(XsiNamespace, QStringLiteral("nil"));
    // Only "true" and "1" mean nil; "false", "0" or a missing attribute do not.
    return nil == u"true" || nil == u"1";
  }

  // An element that travels empty for a kind whose value is an object stands for no object.
  static bool EmptyMeansNone(TKind kind) { return kind == TKind::DateTime || kind == TKind::Decimal; }

  TValue MemberValue(const TMessage& owner, const TMember& m) {
    // Object and document kinds come before the nil check: Object handles nil itself, and a
    // document copies the element as it stands.
    if (m.Kind == TKind::Object) return Object(*m.Type);
    if (m.Kind == TKind::XmlDocument) return Document();
    if (IsNil()) {
      Text();
      return {};
    }
    if (m.Kind == TKind::Any) return AnyValue();
    if (m.Kind == TKind::List) {
      TValue list = EmptyList(*m.List);
      const QString registered = Registry.ArrayItemName(owner.Class(), m.Name);
      // An item name registered for the class, or for a class it aliases, overrides the list's
      // default.
      const QString itemName = registered.isEmpty() ? m.List->ItemName : registered;
      while (NextChild()) {
        Expect(m.List->Namespace, itemName);
        Item(*m.List, list);
      }
      return list;
    }
    const QString text = Text();
    // Only date-time and decimal treat empty text as no value; other kinds pass empty text on to
    // SimpleFromText.
    if (text.isEmpty() && EmptyMeansNone(m.Kind)) return {};
    return Parse(m.Kind, m.Enum, text, m.Name);
  }

  // The element at which the reader stands, whole, as a document of its own; the reader ends at its
  // end element.
  IXMLDocument Document() {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    WriteToken(w, R);
    // The counter starts at 1 for the element already written. For <a><b/></a>, it goes to 2 at b,
    // back to 1 at b's end, and to 0 at a's end, which is written before the loop stops.
    for (int open = 1; open > 0;) {
      Next();
      open += R.isStartElement() ? 1 : R.isEndElement() ? -1 : 0;
      WriteToken(w, R);
    }
    // The document constructor parses the copy again and can raise.
    return std::make_shared<TXMLDocument>(xml);
  }

  static TValue EmptyList(const TListType& list) {
    switch (list.ItemKind) {
      case TKind::Object: return TObjectList();
      case TKind::Text: return QStringList();
      case TKind::Int32: return QList<qint32>();
      case TKind::Enumeration: return QList<TEnumValue>();
      // Any items and every other item kind are collected as variants.
      default: return QVariantList();
    }
  }

  // Appends the item at whose start element the reader stands.
  void Item(const TListType& list, TValue& items) {
    if (auto* objects = std::get_if<TObjectList>(&items)) {
      // Object handles a nil item, which then becomes a null element.
      objects->push_back(Object(*list.ItemType));
      return;
    }
    // Read before Text, which moves the reader off the start element and its attributes.
    const bool nil = IsNil();
    if (auto* anys = std::get_if<QVariantList>(&items)) {
      // For a nil item, the comma expression consumes the element with Text and then appends an
      // invalid variant.
      anys->append(nil ? (Text(), QVariant()) : AnyValue());
      return;
    }
    const QString text = Text();
    if (auto* texts = std::get_if<QStringList>(&items))
      texts->append(nil ? QString() : text);
    else if (nil)
      Fail(QStringLiteral("A nil item in list %1").arg(list.Name));
    else if (auto* ints = std::get_if<QList<qint32>>(&items))
      ints->append(std::get<qint32>(Parse(TKind::Int32, nullptr, text, list.Name)));
    else
      std::get<QList<TEnumValue>>(items).append(
          std::get<TEnumValue>(Parse(TKind::Enumeration, list.ItemEnum, text, list.Name)));
  }

  TValue Parse(TKind kind, const TEnumType* enumType, const QString& text, const QString& where) {
    try {
      return SimpleFromText(kind, enumType, text);
    } catch (const ESOAPError& e) {
      // The message is rethrown with the member or list name and the current line.
      Fail(QStringLiteral("%1: %2").arg(where, e.Message()));
    }
    return {};
  }

  QVariant AnyValue() {
    const QString type = R.attributes().value(XsiNamespace, QStringLiteral("type")).toString();
    // The prefix is dropped: "xs:int" gives "int". With no colon, indexOf gives -1, so the whole
    // name is kept.
    const QString local = type.mid(type.indexOf(u':') + 1);
    // The type attribute must be read before Text moves the reader on.
    const QString text = Text();
    try {
      return AnyFromText(local, text);
    } catch (const ESOAPError& e) {
      Fail(e.Message());
    }
    return {};
  }

  QXmlStreamReader& R;
  const TReadLimits& Limits;
  const TRemotableTypeRegistry& Registry;
};

}  // namespace

std::unique_ptr<TMessage> ReadMessage(QXmlStreamReader& reader, const TComplexType& type, const TReadLimits& limits,
                                      const TRemotableTypeRegistry& registry) {
  Reader r(reader, limits, registry);
  // The caller's reader already stands inside the object's start element, so depth starts at one.
  r.Depth = 1;
  return r.Object(type);
}

std::unique_ptr<TMessage> FromXml(const QByteArray& xml, const TComplexType& type, const TReadLimits& limits,
                                  const TRemotableTypeRegistry& registry) {
  // The raw byte size is checked before any parsing.
  if (xml.size() > limits.MaxSize)
    throw ESOAPError(QStringLiteral("The document exceeds %1 characters").arg(limits.MaxSize));
  CheckMarkupBounds(xml, limits);
  QXmlStreamReader reader(xml);
  Reader r(reader, limits, registry);
  // Skips the prolog up to the root's start element; Next counts that element, so Depth becomes 1.
  do r.Next();
  while (!reader.isStartElement() && !reader.atEnd());
  if (!reader.isStartElement()) r.Fail(QStringLiteral("The document has no element"));
  // The root must carry the type's own namespace and name.
  r.Expect(type.Namespace, type.Name);
  auto message = r.Object(type);
  while (!reader.atEnd()) r.Next();
  return message;
}

}  // namespace soap
