#include "platform/soap/XmlWriter.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlText.h"

namespace soap {

namespace {

class Writer {
public:
    Writer(QXmlStreamWriter& w, const TRemotableTypeRegistry& registry) : W(w), Registry(registry) {}

    void Object(const TMessage* message, const QString& ns, const QString& name)
    {
        W.writeStartElement(ns, name);
        if (message)
            Members(*message);
        else
            Nil();
        W.writeEndElement();
    }

private:
    void Nil() { W.writeAttribute(XsiNamespace, QStringLiteral("nil"), QStringLiteral("true")); }

    void Member(const TMessage& owner, int index)
    {
        const TMember& m = owner.Type().Members[index];
        const TValue& value = owner.Get(index);
        const QString ns = (m.Flags & ofUnqualified) ? QString() : owner.Type().Namespace;
        if (m.Kind == TKind::List && (m.Flags & ofRepeatedInline)) {
            Items(m, value, ns, m.Name);
            return;
        }
        W.writeStartElement(ns, m.Name);
        if (std::holds_alternative<std::monostate>(value)) {
            if (m.IsNillable())
                Nil();
        } else if (m.Kind == TKind::Object) {
            Members(*std::get<std::unique_ptr<TMessage>>(value));
        } else if (m.Kind == TKind::Any) {
            Any(std::get<QVariant>(value));
        } else if (m.Kind == TKind::List) {
            const QString itemName = Registry.ArrayItemName(owner.Class(), m.Name);
            Items(m, value, m.List->Namespace, itemName.isEmpty() ? m.List->ItemName : itemName);
        } else {
            W.writeCharacters(SimpleToText(m.Kind, m.Enum, value));
        }
        W.writeEndElement();
    }

    void Members(const TMessage& message)
    {
        for (int i = 0; i < int(message.Type().Members.size()); ++i)
            if (message.IsStored(i))
                Member(message, i);
    }

    void Any(const QVariant& value)
    {
        const auto [type, text] = AnyToText(value);
        W.writeNamespace(XsdNamespace, QStringLiteral("xs"));
        W.writeAttribute(XsiNamespace, QStringLiteral("type"), QStringLiteral("xs:") + type);
        W.writeCharacters(text);
    }

    void Items(const TMember& m, const TValue& value, const QString& ns, const QString& name)
    {
        const TListType& list = *m.List;
        std::visit(
            [&](const auto& items) {
                using T = std::decay_t<decltype(items)>;
                if constexpr (std::is_same_v<T, TObjectList>) {
                    for (const auto& item : items)
                        Object(item.get(), ns, name);
                } else if constexpr (std::is_same_v<T, QStringList>) {
                    for (const QString& item : items)
                        Simple(ns, name, item.isNull() ? TValue() : TValue(item), list);
                } else if constexpr (std::is_same_v<T, QList<qint32>> || std::is_same_v<T, QList<TEnumValue>>) {
                    for (const auto& item : items)
                        Simple(ns, name, TValue(item), list);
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

    void Simple(const QString& ns, const QString& name, const TValue& value, const TListType& list)
    {
        W.writeStartElement(ns, name);
        if (std::holds_alternative<std::monostate>(value))
            Nil();
        else
            W.writeCharacters(SimpleToText(list.ItemKind, list.ItemEnum, value));
        W.writeEndElement();
    }

    QXmlStreamWriter& W;
    const TRemotableTypeRegistry& Registry;
};

}  // namespace

void WriteMessage(QXmlStreamWriter& writer, const TMessage& message, const QString& ns, const QString& name,
                  const TRemotableTypeRegistry& registry)
{
    Writer(writer, registry).Object(&message, ns, name);
}

QByteArray ToXml(const TMessage& message, const TRemotableTypeRegistry& registry)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeNamespace(XsiNamespace, QStringLiteral("i"));
    WriteMessage(writer, message, message.Type().Namespace, message.Type().Name, registry);
    writer.writeEndDocument();
    return xml;
}

}  // namespace soap
