#include "platform/rdprint/CellDump.h"


namespace rdprint {

namespace {

const char* EscapeOf(char16_t c) {
  switch (c) {
    case '\\': return "\\\\";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: return nullptr;
  }
}

// The runs between escapes go in whole: most texts have none.
void AppendEscaped(QString& out, const QString& text) {
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char* escape = EscapeOf(text[i].unicode());
    if (!escape) continue;
    out.append(text.constData() + run, i - run);
    out += QLatin1String(escape);
    run = i + 1;
  }
  out.append(text.constData() + run, text.size() - run);
}

void AppendField(QString& out, qint64 n) {
  constexpr int kSize = 24;  // 19 digits, a sign and the tab
  char16_t buffer[kSize];
  int start = kSize;
  buffer[--start] = u'\t';
  quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
  do {
    buffer[--start] = char16_t(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) buffer[--start] = u'-';
  out.append(reinterpret_cast<const QChar*>(buffer + start), kSize - start);
}

}  // namespace

// Appended piece by piece into room taken once: a print dumps hundreds of cells per document.
QString CellDump(const Document& document) {
  constexpr qsizetype kFieldsPerCell = 16;  // four short numbers, their tabs and the line's end
  qsizetype size = 0;
  for (const auto& page : document.pages)
    for (const Placement& cell : page) size += kFieldsPerCell + cell.text.size();
  QString out;
  out.reserve(size);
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
