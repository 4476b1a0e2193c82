#include "platform/rdprint/CellDump.h"


namespace rdprint {

namespace {

void AppendEscaped(QString& out, const QString& text) {
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '\\': out += QLatin1String("\\\\"); break;
      case '\t': out += QLatin1String("\\t"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      default: out += c;
    }
  }
}

void AppendField(QString& out, qint64 n) {
  out += QString::number(n);
  out += u'\t';
}

}  // namespace

// Appended piece by piece: a print dumps hundreds of cells per document.
QString CellDump(const Document& document) {
  QString out;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    for (const Placement& cell : document.pages[p]) {
      AppendField(out, qint64(p + 1));
      AppendField(out, cell.line);
      AppendField(out, cell.column);
      AppendField(out, cell.styles);
      AppendEscaped(out, cell.text);
      out += u'\n';
    }
  }
  return out;
}

}  // namespace rdprint
