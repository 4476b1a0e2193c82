#include "platform/rtl/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rtl::detail {

namespace {

void StripTrailingZeros(Decimal& d)
{
    int n = d.digits.size();
    while (n > 0 && d.digits[n - 1] == u'0')
        --n;
    d.digits.truncate(n);
    if (d.digits.isEmpty())
        d.exponent = 0;
}

}  // namespace

Decimal ToDecimal(double value, int precision)
{
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    if (value == 0 || !std::isfinite(value))
        return d;
    // "d.ddddde[+-]xx", correctly rounded as printf's %.*e gives it, without printf's cost: prints
    // format every amount of every document.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific,
                                   precision - 1).ptr;
    *end = '\0';
    // The digits are gathered in place (over the point) and become the string in one allocation.
    const char* p = buf;
    char* digits = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            *digits++ = *p;
    d.exponent = std::atoi(p + 1) + 1;
    d.digits = QString::fromLatin1(buf, digits - buf);
    StripTrailingZeros(d);  // in place: the string is not allocated again
    return d;
}

QString Decimal::IntegerDigits() const
{
    QString s;
    AppendIntegerDigits(s);
    return s;
}

QString Decimal::FractionDigits() const
{
    QString s;
    AppendFractionDigits(s);
    return s;
}

void Decimal::RoundToSignificant(int count)
{
    if (IsZero() || count >= digits.size())
        return;
    if (count < 0) {
        digits.clear();
        exponent = 0;
        return;
    }
    const bool up = digits[count] >= u'5';
    digits.truncate(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        }
        if (i < 0) {
            digits.prepend(u'1');
            ++exponent;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
        }
    }
    StripTrailingZeros(*this);
}

void Decimal::RoundToDecimals(int decimals)
{
    if (!IsZero())
        RoundToSignificant(exponent + decimals);
}

}  // namespace rtl::detail
