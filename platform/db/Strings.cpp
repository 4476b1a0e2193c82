#include "platform/db/Strings.h"

#include <QRegularExpression>

namespace db {

QString TStrings::Text() const {
  QString out;
  for (const QString& line : lines_) out += line + QStringLiteral("\r\n");
  return out;
}

void TStrings::SetText(const QString& text) {
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  lines_ = text.split(kBreak);
  if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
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
