#include "platform/rtl/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace rtl::detail {

namespace {

void StripTrailingZeros(DecimalDigits& d) {
  while (d.count > 0 && d.digit[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.exponent = 0;
}

DecimalDigits DigitsOf(const Decimal& d) {
  DecimalDigits x;
  x.negative = d.negative;
  x.exponent = d.exponent;
  x.count = int(qMin<qsizetype>(d.digits.size(), kSignificantDigits));
  for (int i = 0; i < x.count; ++i) x.digit[i] = char(d.digits[i].unicode());
  return x;
}

Decimal DecimalOf(const DecimalDigits& x) {
  Decimal d;
  d.negative = x.negative;
  d.exponent = x.exponent;
  d.digits = QString::fromLatin1(x.digit, x.count);
  return d;
}

}  // namespace

namespace {

// An amount as the database hands it, a whole number or one of at most four decimals below 10^11, read
// as the integer of its digits: the decimal of the fewest decimals that reads back as the value, which is
// then its shortest form. False for any other value.
bool ReadAsAmount(double magnitude, DecimalDigits& d) {
  constexpr double kScale[] = {1, 10, 100, 1000, 10000};
  if (!(magnitude < 1e11)) return false;
  for (int decimals = 0; decimals < 5; ++decimals) {
    const double scaled = std::nearbyint(magnitude * kScale[decimals]);
    if (scaled / kScale[decimals] != magnitude) continue;
    char reversed[kSignificantDigits + 1];
    int n = 0;
    for (auto digits = quint64(scaled); digits > 0; digits /= 10) reversed[n++] = char('0' + digits % 10);
    for (int i = 0; i < n; ++i) d.digit[i] = reversed[n - 1 - i];
    d.count = n;
    d.exponent = n - decimals;
    return true;
  }
  return false;
}

}  // namespace

DecimalDigits::DecimalDigits(double value) {
  negative = std::signbit(value) && value != 0;
  if (value == 0 || !std::isfinite(value)) return;
  if (ReadAsAmount(std::fabs(value), *this)) {
    StripTrailingZeros(*this);
    return;
  }
  // "d.ddddde[+-]xx". The shortest digits that read back as the value are, when there are no more than
  // 15 of them, the value's 15 digits correctly rounded: they stand within half a unit of the double,
  // closer than half a step of 15 digits. Amounts have few digits, and the shortest form costs far less
  // than the form of a given precision (rounded as printf's %.*e gives it), which the others take.
  char buf[64];
  const double magnitude = std::fabs(value);
  char* end = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific).ptr;
  const auto significant = [&] {
    int n = 0;
    for (const char* c = buf; c < end && *c != 'e'; ++c) n += *c >= '0' && *c <= '9';
    return n;
  };
  // Below the normal range the double holds fewer digits than that.
  if (magnitude < std::numeric_limits<double>::min() || significant() > kSignificantDigits)
    end =
        std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, kSignificantDigits - 1).ptr;
  *end = '\0';
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digit[count++] = *p;
  // "e", a sign and the digits of the exponent.
  int e = 0;
  for (const char* x = p + 2; *x; ++x) e = e * 10 + (*x - '0');
  exponent = (p[1] == '-' ? -e : e) + 1;
  StripTrailingZeros(*this);
}

void DecimalDigits::RoundToSignificant(int keep) {
  if (IsZero() || keep >= count) return;
  if (keep < 0) {
    count = exponent = 0;
    return;
  }
  const bool up = digit[keep] >= '5';
  count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && digit[i] == '9') digit[i--] = '0';
    if (i < 0) {
      std::memmove(digit + 1, digit, std::size_t(count));
      digit[0] = '1';
      ++count;
      ++exponent;
    } else {
      ++digit[i];
    }
  }
  StripTrailingZeros(*this);
}

void DecimalDigits::RoundToDecimals(int decimals) {
  if (!IsZero()) RoundToSignificant(exponent + decimals);
}

Decimal ToDecimal(double value) { return DecimalOf(DecimalDigits(value)); }

QString Decimal::IntegerDigits() const {
  QString s;
  DigitsOf(*this).AppendIntegerDigits(s);
  return s;
}

QString Decimal::FractionDigits() const {
  QString s;
  DigitsOf(*this).AppendFractionDigits(s);
  return s;
}

void Decimal::RoundToSignificant(int count) {
  if (IsZero() || count >= digits.size()) return;
  DecimalDigits x = DigitsOf(*this);
  x.RoundToSignificant(count);
  *this = DecimalOf(x);
}

void Decimal::RoundToDecimals(int decimals) {
  if (!IsZero()) RoundToSignificant(exponent + decimals);
}

}  // namespace rtl::detail
