/*
 * Builds the raw ESC/P stream of a report and sends it to a port. EscpBytes resets the printer,
 * selects the character table, line spacing and form length, then groups each shown page's texts
 * by line and ends each page with a form feed. CellBytes frames every text: head position, pitch
 * on, attributes on, the bytes, attributes off in reverse, then pitch off, so the printer is back
 * at its base state before the next text.
 */
#include "platform/rdprint/Escp.h"

#include "platform/rdprint/CodePage850.h"
#include "platform/rdprint/PortMap.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rdprint {

namespace {

constexpr char ESC = 0x1B;

QByteArray Esc(std::initializer_list<char> rest) {
  QByteArray bytes(1, ESC);
  for (char c : rest) bytes += c;
  return bytes;
}

struct Codes {
  QByteArray on, off;
};

// 10 cpi is the base state and needs no codes; the final return covers a value outside the
// enumeration.
Codes PitchCodes(TFonteTamanhoPadrao pitch) {
  switch (pitch) {
    case S05cpp: return {Esc({'W', 1}), Esc({'W', 0})};
    case S10cpp: return {};
    case S12cpp: return {Esc({'M'}), Esc({'P'})};
    case S15cpp: return {Esc({'g'}), Esc({'P'})};
    case S17cpp: return {QByteArray(1, 0x0F), QByteArray(1, 0x12)};
    case S20cpp: return {Esc({'M'}) + QByteArray(1, 0x0F), QByteArray(1, 0x12) + Esc({'P'})};
  }
  return {};
}

// Attribute codes, in the order they are switched on; switched off in reverse.
const std::pair<int, Codes>& Attribute(int index) {
  static const std::pair<int, Codes> attributes[] = {{Negrito, {Esc({'E'}), Esc({'F'})}},
                                                     {Italico, {Esc({'4'}), Esc({'5'})}},
                                                     {Sublinhado, {Esc({'-', 1}), Esc({'-', 0})}}};
  return attributes[index];
}

QByteArray HeadTo(const Placement& cell) {
  // Column 1 maps to unit 0. For example, column 11 at 12 cpi gives 10 * 60 / 12 = 50 units, and
  // at 17.14 cpi about 35. The value goes out as a low byte, then a high byte.
  const int units = static_cast<int>(std::lround((cell.column - 1) * 60.0 / CharsPerInch(cell.columnPitch)));
  return Esc({'$', static_cast<char>(units & 0xFF), static_cast<char>((units >> 8) & 0xFF)});
}

QByteArray CellBytes(const Placement& cell) {
  const Codes pitch = PitchCodes(cell.Pitch());
  QByteArray bytes = HeadTo(cell) + pitch.on;
  for (int i = 0; i < 3; ++i)
    if (cell.styles & Attribute(i).first) bytes += Attribute(i).second.on;
  bytes += ToCodePage850(cell.text);
  for (int i = 2; i >= 0; --i)
    if (cell.styles & Attribute(i).first) bytes += Attribute(i).second.off;
  return bytes + pitch.off;
}

// The form's length, so that a form feed moves to the top of the next form: in lines where the command
// can say so, else in whole inches.
QByteArray FormLength(const Document& document) {
  const int lines = std::max(document.lines, 1);
  // Up to 127 lines the length is given in lines. Past that it is given in whole inches, rounded
  // up and capped at 22: 200 lines at 6 lpi gives ceil(33.3) = 34 inches, sent as 22.
  if (lines <= 127) return Esc({'C', static_cast<char>(lines)});
  const int inches = std::min(22, static_cast<int>(std::ceil(lines / LinesPerInch(document.lpp))));
  return Esc({'C', 0, static_cast<char>(inches)});
}

}  // namespace

QByteArray EscpBytes(const Document& document) {
  QByteArray bytes = Esc({'@'});
  bytes += Esc({'(', 't', 3, 0, 1, 3, 0});  // table 1 := code page 850
  bytes += Esc({'t', 1});
  bytes += document.lpp == Oito ? Esc({'0'}) : Esc({'2'});
  bytes += FormLength(document);
  for (std::size_t p = 0; p < document.PageCount(); ++p) {
    std::map<int, QByteArray> lines;  // line -> its texts, in the order they were placed
    // The map keeps lines in ascending order, and appending keeps texts on the same line in the
    // order Shown returns them.
    for (const Placement& cell : Shown(document.PageAt(p))) lines[cell.line] += CellBytes(cell);
    int at = 1;
    for (const auto& [line, texts] : lines) {
      bytes += QByteArray(line - at, '\n');
      bytes += texts + "\r";
      at = line;
    }
    bytes += '\f';
  }
  return bytes;
}

void EscpSink::Write(const Document& document) { SendToPort(path_, EscpBytes(document), copies_); }

}  // namespace rdprint
