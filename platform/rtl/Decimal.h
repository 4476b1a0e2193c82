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
    // The same, appended to a string or a buffer of QChar.
    template <typename Out>
    void AppendIntegerDigits(Out& out) const;
    template <typename Out>
    void AppendFractionDigits(Out& out) const;
    // Round half away from zero to this many digits after the point.
    void RoundToDecimals(int decimals);
    void RoundToSignificant(int count);
};

Decimal ToDecimal(double value, int precision = 15);

template <typename Out>
void Decimal::AppendIntegerDigits(Out& out) const
{
    const qsizetype kept = exponent <= 0 ? 0 : qMin<qsizetype>(exponent, digits.size());
    out.append(digits.constData(), kept);
    for (qsizetype i = kept; i < exponent; ++i)
        out.append(QChar(u'0'));
}

template <typename Out>
void Decimal::AppendFractionDigits(Out& out) const
{
    if (exponent >= digits.size())
        return;
    for (int i = exponent; i < 0; ++i)
        out.append(QChar(u'0'));
    const qsizetype from = qMax(exponent, 0);
    out.append(digits.constData() + from, digits.size() - from);
}

}  // namespace rtl::detail
