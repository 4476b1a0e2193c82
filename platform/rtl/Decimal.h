#pragma once
// A double as its decimal digits (15 significant, as the formatters see it), rounded half away from zero.

#include <QString>

namespace rtl::detail {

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

Decimal ToDecimal(double value, int precision = 15);

}  // namespace rtl::detail
