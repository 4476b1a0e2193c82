/*
 * String helpers with 1-based indexes, ASCII-only case mapping and text-to-number conversions. The
 * public integer and float readers share two parsers that return an empty optional instead of
 * throwing, so the raising and defaulting variants differ only in their failure path. Float text
 * uses the FormatSettings decimal separator, while the number itself is converted in the C locale.
 */
#include "platform/rtl/Strings.h"

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace rtl {

// Only the start is clamped: Copy("abc", 0, 2) reads from index 1 and gives "ab". A start past the
// end or a non-positive count gives an empty string, and mid clips a count that runs past the end.
QString Copy(const QString& s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > s.size()) return {};
  return s.mid(index - 1, count);
}

int Pos(const QString& sub, const QString& s) {
  if (sub.isEmpty()) return 0;
  // indexOf gives -1 when sub is absent, so adding 1 yields 0.
  return s.indexOf(sub) + 1;
}

int Length(const QString& s) { return s.size(); }

namespace {

// Compares the UTF-16 code unit, so every control character below U+0020 counts as blank, but
// non-breaking and other Unicode spaces do not.
bool IsBlank(QChar c) { return c.unicode() <= u' '; }

QString Slice(const QString& s, bool left, bool right) {
  int b = 0, e = s.size();
  while (left && b < e && IsBlank(s[b])) ++b;
  while (right && e > b && IsBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

QString MapAscii(const QString& s, char16_t from, char16_t to, int delta) {
  QString r = s;
  for (QChar& c : r)
    if (c.unicode() >= from && c.unicode() <= to) c = QChar(c.unicode() + delta);
  return r;
}

[[noreturn]] void InvalidInteger(const QString& s) {
  throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
}

// Leading spaces, optional sign, decimal or '$'/"0x" hexadecimal digits, nothing after them.
std::optional<qint64> ParseInteger(const QString& s, qint64 min, qint64 max) {
  int i = 0;
  const int n = s.size();
  while (i < n && s[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
  int base = 10;
  if (i < n && s[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // A sign or prefix with no digits after it, such as "-" or "$", is rejected here.
  if (i >= n) return std::nullopt;
  // Accumulated as a negative number so that the minimum fits.
  qint64 value = 0;
  // With 32-bit limits, "2147483648" accumulates to -2147483648, which is below -max and is
  // refused. "-2147483648" has min as its limit and is accepted, so the final negation always
  // stays in range.
  const qint64 limit = negative ? min : -max;
  for (; i < n; ++i) {
    const char16_t c = s[i].unicode();
    int d = -1;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    // Any character that is not a digit of the base, trailing spaces included, gives no value; the
    // builtins catch 64-bit wrap-around that the limit check alone would miss.
    if (d < 0 || __builtin_mul_overflow(value, base, &value) || __builtin_sub_overflow(value, d, &value) ||
        value < limit)
      return std::nullopt;
  }
  return negative ? value : -value;
}

std::optional<double> ParseFloat(const QString& text) {
  const QChar sep = FormatSettings().DecimalSeparator;
  const QString& s = text;
  int b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  // The accepted part is rebuilt with '.' in place of the locale separator, so QLocale::c() can
  // convert it whatever the system locale is.
  QString c;
  int i = b, digits = 0;
  if (i < e && (s[i] == u'+' || s[i] == u'-')) c.append(s[i++]);
  for (; i < e && s[i].unicode() >= u'0' && s[i].unicode() <= u'9'; ++i, ++digits) c.append(s[i]);
  if (i < e && s[i] == sep) {
    c.append(u'.');
    for (++i; i < e && s[i].unicode() >= u'0' && s[i].unicode() <= u'9'; ++i, ++digits) c.append(s[i]);
  }
  // Digits may sit on either side of the separator, so ".5" and "5." pass but a lone separator
  // does not.
  if (digits == 0) return std::nullopt;
  if (i < e && (s[i] == u'e' || s[i] == u'E')) {
    c.append(u'e');
    ++i;
    if (i < e && (s[i] == u'+' || s[i] == u'-')) c.append(s[i++]);
    int expDigits = 0;
    for (; i < e && s[i].unicode() >= u'0' && s[i].unicode() <= u'9'; ++i, ++expDigits) c.append(s[i]);
    if (expDigits == 0) return std::nullopt;
  }
  if (i != e) return std::nullopt;
  bool ok = false;
  const double v = QLocale::c().toDouble(c, &ok);
  // Text that overflows, such as "1E400", is refused rather than returned as infinity.
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

QString Trim(const QString& s) { return Slice(s, true, true); }

QString TrimLeft(const QString& s) { return Slice(s, true, false); }

QString TrimRight(const QString& s) { return Slice(s, false, true); }

QString UpperCase(const QString& s) { return MapAscii(s, u'a', u'z', -32); }

QString LowerCase(const QString& s) { return MapAscii(s, u'A', u'Z', 32); }

QString AnsiUpperCase(const QString& s) { return s.toUpper(); }

QString IntToStr(qint64 value) { return QString::number(value); }

int StrToInt(const QString& s) {
  const auto v = ParseInteger(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!v) InvalidInteger(s);
  return int(*v);
}

int StrToIntDef(const QString& s, int defaultValue) {
  const auto v = ParseInteger(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return v ? int(*v) : defaultValue;
}

qint64 StrToInt64(const QString& s) {
  const auto v = ParseInteger(s, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
  if (!v) InvalidInteger(s);
  return *v;
}

double StrToFloat(const QString& s) {
  const auto v = ParseFloat(s);
  if (!v) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(s));
  return *v;
}

double StrToFloatDef(const QString& s, double defaultValue) { return ParseFloat(s).value_or(defaultValue); }

QString FloatToStr(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  const detail::Decimal d = detail::ToDecimal(value);
  if (d.IsZero()) return QStringLiteral("0");
  const QChar sep = FormatSettings().DecimalSeparator;
  QString r = d.negative ? QStringLiteral("-") : QString();
  // Scientific form is used outside exponents -3..15: digits "15" with exponent 21 print as
  // "1.5E20", one lower than stored because one digit moves before the separator.
  if (d.exponent > 15 || d.exponent < -3) {
    r += d.digits[0];
    if (d.digits.size() > 1) r += sep + d.digits.mid(1);
    return r + u'E' + QString::number(d.exponent - 1);
  }
  const QString integer = d.IntegerDigits(), fraction = d.FractionDigits();
  // A value below 1 has no integer digits, so a lone 0 is put in front.
  r += integer.isEmpty() ? QStringLiteral("0") : integer;
  if (!fraction.isEmpty()) r += sep + fraction;
  return r;
}

QString StringOfChar(QChar c, int count) { return count > 0 ? QString(count, c) : QString(); }

QString QuotedStr(const QString& s) {
  QString r = s;
  r.replace(u'\'', QStringLiteral("''"));
  return u'\'' + r + u'\'';
}

}  // namespace rtl
