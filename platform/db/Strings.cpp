#include "platform/db/Strings.h"

namespace db {

QString TStrings::Text() const {
  if (!text_) {
    QString out;
    for (const QString& line : lines_) {
      out += line;
      out += QLatin1String("\r\n");
    }
    text_ = out;
  }
  return *text_;
}

void TStrings::SetText(const QString& text) {
  lines_.clear();
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines_ << text.mid(start, i - start);
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  lines_ << text.mid(start);
  if (lines_.last().isEmpty()) lines_.removeLast();
  Changed();
}

QString TStrings::Values(const QString& name) const {
  for (const QString& line : lines_) {
    const int eq = line.indexOf(u'=');
    if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return {};
}

}  // namespace db
