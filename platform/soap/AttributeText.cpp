#include "platform/soap/AttributeText.h"

#include "platform/soap/SoapError.h"

namespace soap {

namespace {

// A character of a key: an ASCII letter or digit, or the underscore.
bool KeyCharacter(QChar c) {
  return c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace

// Read in one pass: the registrations at load parse one text per parameter and list member. A value
// runs to the next quote; the text may end in one line break.
TAttributes ParseAttributeText(const QString& text) {
  TAttributes result;
  if (text.isEmpty()) return result;
  const auto malformed = [&] { return ESOAPError(QStringLiteral("Malformed attribute text %1").arg(text)); };
  QStringView t(text);
  if (t.endsWith(u'\n')) t.chop(1);
  if (t.size() < 2 || t.front() != u'[' || t.back() != u']') throw malformed();
  const qsizetype end = t.size() - 1;  // the closing bracket
  for (qsizetype i = 1;;) {
    const qsizetype key = i;
    while (i < end && KeyCharacter(t[i])) ++i;
    if (i == key || i + 1 >= end || t[i] != u'=' || t[i + 1] != u'"') throw malformed();
    const qsizetype value = i + 2;
    const qsizetype quote = t.indexOf(u'"', value);
    if (quote < 0 || quote >= end) throw malformed();
    result.append({t.mid(key, i - key).toString(), t.mid(value, quote - value).toString()});
    i = quote + 1;
    if (i == end) return result;
    if (i + 1 >= end || t[i] != u',' || t[i + 1] != u' ') throw malformed();
    i += 2;
  }
}

QString AttributeValue(const TAttributes& attributes, const QString& key) {
  for (const auto& [k, v] : attributes)
    if (k == key) return v;
  return {};
}

}  // namespace soap
