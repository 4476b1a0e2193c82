/*
 * Converts doubles to the fixed-point currency by rounding a decimal form to four places. Formats
 * a currency back as text from its raw ten-thousandths.
 */
#include "platform/rtl/Currency.h"

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <cmath>
#include <cstdlib>

namespace rtl {

Currency Currency::FromDouble(double value) {
  // The largest magnitude whose ten-thousandths fit into 64 bits.
  constexpr double Limit = 922337203685477.0;
  if (!std::isfinite(value) || std::fabs(value) > Limit)
    throw EConvertError(QStringLiteral("%1 is out of the range of a currency value").arg(value));
  detail::Decimal d = detail::ToDecimal(value);
  d.RoundToDecimals(4);
  qint64 raw = 0;
  // The fraction digits are padded to four: fraction digits "5" after integer digits "12" make
  // "125000", raw 125000 for 12.5.
  const QString digits = d.IntegerDigits() + (d.FractionDigits() + QStringLiteral("0000")).left(4);
  for (QChar c : digits) raw = raw * 10 + (c.unicode() - u'0');
  return Currency(d.negative ? -raw : raw);
}

QString CurrToStr(Currency value) {
  const qint64 raw = value.Raw();
  // Negating in unsigned arithmetic keeps even the most negative raw value representable.
  const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
  QString r = raw < 0 ? QStringLiteral("-") : QString();
  r += QString::number(magnitude / 10000);
  QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
  while (fraction.endsWith(u'0')) fraction.chop(1);
  if (!fraction.isEmpty()) r += FormatSettings().DecimalSeparator + fraction;
  return r;
}

}  // namespace rtl
