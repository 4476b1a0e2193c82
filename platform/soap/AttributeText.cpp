#include "platform/soap/AttributeText.h"

#include "platform/soap/SoapError.h"

#include <QRegularExpression>

namespace soap {

TAttributes ParseAttributeText(const QString& text)
{
    TAttributes result;
    if (text.isEmpty())
        return result;
    static const QRegularExpression whole(QStringLiteral(R"re(^\[(\w+="[^"]*"(?:, \w+="[^"]*")*)\]$)re"));
    static const QRegularExpression entry(QStringLiteral(R"re((\w+)="([^"]*)")re"));
    const auto m = whole.match(text);
    if (!m.hasMatch())
        throw ESOAPError(QStringLiteral("Malformed attribute text %1").arg(text));
    for (auto it = entry.globalMatch(m.captured(1)); it.hasNext();) {
        const auto e = it.next();
        result.append({e.captured(1), e.captured(2)});
    }
    return result;
}

QString AttributeValue(const TAttributes& attributes, const QString& key)
{
    for (const auto& [k, v] : attributes)
        if (k == key)
            return v;
    return {};
}

}  // namespace soap
