#include "platform/rtl/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rtl::detail {

namespace {

void StripTrailingZeros(DecimalDigits& d)
{
    while (d.count > 0 && d.digit[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.exponent = 0;
}

DecimalDigits DigitsOf(const Decimal& d)
{
    DecimalDigits x;
    x.negative = d.negative;
    x.exponent = d.exponent;
    x.count = int(qMin<qsizetype>(d.digits.size(), kSignificantDigits));
    for (int i = 0; i < x.count; ++i)
        x.digit[i] = char(d.digits[i].unicode());
    return x;
}

Decimal DecimalOf(const DecimalDigits& x)
{
    Decimal d;
    d.negative = x.negative;
    d.exponent = x.exponent;
    d.digits = QString::fromLatin1(x.digit, x.count);
    return d;
}

}  // namespace

DecimalDigits::DecimalDigits(double value)
{
    negative = std::signbit(value) && value != 0;
    if (value == 0 || !std::isfinite(value))
        return;
    // "d.ddddde[+-]xx", correctly rounded as printf's %.*e gives it, without printf's cost.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific,
                                   kSignificantDigits - 1).ptr;
    *end = '\0';
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digit[count++] = *p;
    exponent = std::atoi(p + 1) + 1;
    StripTrailingZeros(*this);
}

void DecimalDigits::RoundToSignificant(int keep)
{
    if (IsZero() || keep >= count)
        return;
    if (keep < 0) {
        count = exponent = 0;
        return;
    }
    const bool up = digit[keep] >= '5';
    count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digit[i] == '9')
            digit[i--] = '0';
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

void DecimalDigits::RoundToDecimals(int decimals)
{
    if (!IsZero())
        RoundToSignificant(exponent + decimals);
}

Decimal ToDecimal(double value)
{
    return DecimalOf(DecimalDigits(value));
}

QString Decimal::IntegerDigits() const
{
    QString s;
    DigitsOf(*this).AppendIntegerDigits(s);
    return s;
}

QString Decimal::FractionDigits() const
{
    QString s;
    DigitsOf(*this).AppendFractionDigits(s);
    return s;
}

void Decimal::RoundToSignificant(int count)
{
    if (IsZero() || count >= digits.size())
        return;
    DecimalDigits x = DigitsOf(*this);
    x.RoundToSignificant(count);
    *this = DecimalOf(x);
}

void Decimal::RoundToDecimals(int decimals)
{
    if (!IsZero())
        RoundToSignificant(exponent + decimals);
}

}  // namespace rtl::detail
