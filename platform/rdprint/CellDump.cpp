#include "platform/rdprint/CellDump.h"

#include <algorithm>
#include <type_traits>
#include <utility>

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

// Writes at `at` and returns the end; the room was taken for the longest form. As bytes, for ASCII only.
template <typename Char>
Char* WriteEscaped(Char* at, const QString& text) {
  for (const QChar c : text) {
    const char* escape = EscapeOf(c.unicode());
    if (!escape) {
      *at++ = Char(c.unicode());
      continue;
    }
    *at++ = Char(char16_t(escape[0]));
    *at++ = Char(char16_t(escape[1]));
  }
  return at;
}

template <typename Char>
Char* WriteField(Char* at, qint64 n) {
  Char digits[20];
  int count = 0;
  quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
  do {
    digits[count++] = Char(char16_t(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (n < 0) *at++ = Char(u'-');
  while (count > 0) *at++ = digits[--count];
  *at++ = Char(u'\t');
  return at;
}

bool IsAscii(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// Four numbers of up to 20 characters, their tabs, the tab before the name, the line's end.
constexpr qsizetype kFieldsPerCell = 4 * 21 + 2;

// Every cell of pages [first, last) a line, written into room taken once a page for the longest form: a
// print dumps hundreds of cells per document. `writeText` writes a cell's text at `at` (it may grow
// `out`) and returns the end.
template <typename Out, typename WriteText>
Out Lines(const Document& document, std::size_t first, std::size_t last, WriteText writeText) {
  using Char = std::remove_pointer_t<decltype(std::declval<Out&>().data())>;
  Out out;
  Char* at = out.data();
  for (std::size_t p = first; p < last; ++p) {
    const Page page = document.PageAt(p);
    qsizetype room = 0;
    for (const Placement& cell : page)
      room += kFieldsPerCell + 2 * (cell.text.size() + cell.cell.size());  // every character escaped
    const qsizetype used = at - out.constData();
    out.resize(used + room);
    at = out.data() + used;
    for (const Placement& cell : page) {
      at = WriteField(at, qint64(p + 1));
      at = WriteField(at, cell.line);
      at = WriteField(at, cell.column);
      at = WriteField(at, cell.styles);
      at = writeText(out, at, cell.text);
      *at++ = Char(u'\t');
      at = writeText(out, at, cell.cell);
      *at++ = Char(u'\n');
    }
  }
  out.truncate(at - out.constData());
  return out;
}

// The UTF-8 lines of pages [first, last).
QByteArray Utf8Lines(const Document& document, std::size_t first, std::size_t last) {
  QString escaped;
  return Lines<QByteArray>(document, first, last, [&escaped](QByteArray& out, char* at, const QString& text) {
    if (!IsAscii(text)) {
      // Rare: escaped and converted on its own, in room taken for it.
      escaped.resize(2 * text.size());
      escaped.truncate(WriteEscaped(escaped.data(), text) - escaped.constData());
      const QByteArray utf8 = escaped.toUtf8();
      const qsizetype used = at - out.constData();
      out.resize(out.size() + utf8.size());
      return std::copy(utf8.cbegin(), utf8.cend(), out.data() + used);
    }
    return WriteEscaped(at, text);
  });
}

}  // namespace

QString CellDump(const Document& document) {
  return Lines<QString>(document, 0, document.PageCount(),
                        [](QString&, QChar* at, const QString& text) { return WriteEscaped(at, text); });
}

QByteArray CellDumpUtf8(const Document& document) { return Utf8Lines(document, 0, document.PageCount()); }

rtl::TOutputFile::Parts CellDumpParts(const Document& document) {
  return [&document, next = std::size_t(0)]() mutable {
    // A part of at least this much, or the rest: no report is held whole, nor written a few cells a write.
    constexpr qsizetype kPart = 64 * 1024;
    QByteArray part;
    while (next < document.PageCount() && part.size() < kPart) {
      part += Utf8Lines(document, next, next + 1);
      ++next;
    }
    return part;
  };
}

}  // namespace rdprint
