/*
 * Joins the lines into CR LF text, cached until the next change, replaces the lines from text, and
 * looks up NAME=VALUE lines.
 */
#include "platform/db/Strings.h"

#include "platform/rtl/StringList.h"

namespace db {

QString TStrings::Text() const {
  if (!text_) {
    qsizetype size = 0;
    // Each line adds two for its CR LF, so the reserve covers the whole joined text.
    for (const QString& line : lines_) size += line.size() + 2;
    QString out;
    out.reserve(size);
    for (const QString& line : lines_) {
      out += line;
      out += QLatin1String("\r\n");
    }
    text_ = out;
  }
  return *text_;
}

void TStrings::SetText(const QString& text) {
  rtl::TStringList split;  // the application's own reading of line breaks
  split.SetText(text);
  lines_ = split.Lines();
  Changed();
}

QString TStrings::Values(const QString& name) const {
  for (const QString& line : lines_) {
    const int eq = line.indexOf(u'=');
    // Only the first '=' splits a line, so "A=b=c" gives "b=c" for the name A.
    if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return {};
}

}  // namespace db
