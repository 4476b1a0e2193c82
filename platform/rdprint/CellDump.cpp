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

// Writes at `at` and returns the end; the room was taken for the longest form.
QChar* WriteEscaped(QChar* at, const QString& text) {
  for (const QChar c : text) {
    const char* escape = EscapeOf(c.unicode());
    if (!escape) {
      *at++ = c;
      continue;
    }
    *at++ = QLatin1Char(escape[0]);
    *at++ = QLatin1Char(escape[1]);
  }
  return at;
}

QChar* WriteField(QChar* at, qint64 n) {
  char16_t digits[20];
  int count = 0;
  quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
  do {
    digits[count++] = char16_t(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) *at++ = u'-';
  while (count > 0) *at++ = digits[--count];
  *at++ = u'\t';
  return at;
}

}  // namespace

// Written into room taken once for the longest form: a print dumps hundreds of cells per document.
QString CellDump(const Document& document) {
  constexpr qsizetype kFieldsPerCell = 4 * 21 + 1;  // four numbers of up to 20 characters, their tabs, the line's end
  qsizetype room = 0;
  for (const auto& page : document.pages)
    for (const Placement& cell : page) room += kFieldsPerCell + 2 * cell.text.size();  // every character escaped
  QString out(room, Qt::Uninitialized);
  QChar* at = out.data();
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    for (const Placement& cell : document.pages[p]) {
      at = WriteField(at, qint64(p + 1));
      at = WriteField(at, cell.line);
      at = WriteField(at, cell.column);
      at = WriteField(at, cell.styles);
      at = WriteEscaped(at, cell.text);
      *at++ = u'\n';
    }
  }
  out.truncate(at - out.constData());
  return out;
}

}  // namespace rdprint
