#pragma once
// A double as its decimal digits (15 significant, as the formatters see it), rounded half away from zero.

#include <QString>

namespace rtl::detail {

constexpr int kSignificantDigits = 15;

// The digits in room of their own: the formatters read every amount of every document through them, and
// no string is allocated for the digits.
struct DecimalDigits {
  bool negative = false;
  int count = 0;     // digits in `digit`, no leading or trailing zeros; none for zero
  int exponent = 0;  // value = 0.digits * 10^exponent
  char digit[kSignificantDigits + 1];

  DecimalDigits() = default;
  explicit DecimalDigits(double value);

  bool IsZero() const { return count == 0; }
  // Round half away from zero to this many digits after the point, or to this many digits.
  void RoundToDecimals(int decimals);
  void RoundToSignificant(int keep);
  // Digits [from, to) appended to a string or a buffer of QChar.
  template <typename Out>
  void AppendDigits(Out& out, int from, int to) const;
  template <typename Out>
  void AppendIntegerDigits(Out& out) const;
  template <typename Out>
  void AppendFractionDigits(Out& out) const;
};

struct Decimal {
  bool negative = false;
  QString digits;    // significant digits, no leading or trailing zeros; empty for zero
  int exponent = 0;  // value = 0.digits * 10^exponent

  bool IsZero() const { return digits.isEmpty(); }
  // Digits before the decimal point ("" below one).
  QString IntegerDigits() const;
  // Digits after the decimal point, without trailing zeros.
  QString FractionDigits() const;
  // Round half away from zero to this many digits after the point.
  void RoundToDecimals(int decimals);
  void RoundToSignificant(int count);
};

Decimal ToDecimal(double value);

template <typename Out>
void DecimalDigits::AppendDigits(Out& out, int from, int to) const {
  for (int i = from; i < to; ++i) out.append(QChar(QLatin1Char(digit[i])));
}

template <typename Out>
void DecimalDigits::AppendIntegerDigits(Out& out) const {
  const int kept = exponent <= 0 ? 0 : qMin(exponent, count);
  AppendDigits(out, 0, kept);
  for (int i = kept; i < exponent; ++i) out.append(QChar(u'0'));
}

template <typename Out>
void DecimalDigits::AppendFractionDigits(Out& out) const {
  if (exponent >= count) return;
  for (int i = exponent; i < 0; ++i) out.append(QChar(u'0'));
  AppendDigits(out, qMax(exponent, 0), count);
}

}  // namespace rtl::detail
