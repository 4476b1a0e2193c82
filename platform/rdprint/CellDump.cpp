#include "platform/rdprint/CellDump.h"


namespace rdprint {

namespace {

QString Escaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': out += QLatin1String("\\\\"); break;
      case '\t': out += QLatin1String("\\t"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

QString CellDump(const Document& document) {
  QString out;
  for (std::size_t p = 0; p < document.pages.size(); ++p)
    for (const Placement& cell : document.pages[p])
      out += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                 .arg(p + 1)
                 .arg(cell.line)
                 .arg(cell.column)
                 .arg(cell.styles)
                 .arg(Escaped(cell.text));
  return out;
}

}  // namespace rdprint
