/*
 * Converts between doubles, dates and the texts of Oracle's SQL functions, for the SQLite
 * functions that behave like them. Numbers pass through rtl::detail::Decimal, a sign, a digit
 * string and a decimal exponent, so rounding and truncation act on decimal digits rather than
 * binary fractions. FromDecimal turns such a value back into a double by way of text. Format
 * models are upper-cased and read element by element, and an element the code does not know throws
 * std::invalid_argument built by BadModel. Default separators and the default date format come
 * from the nls constants.
 */
#include "platform/db/sqlite/OracleFormat.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/FormatSettings.h"

namespace db::sqlite {
namespace {

// Builds the text "0.<digits>e<exponent>", so digits "125" with exponent 1 read back as 1.25. Zero
// returns early without building any text.
double FromDecimal(const rtl::detail::Decimal& d) {
  if (d.IsZero()) return 0.0;
  const QString text = QStringLiteral("%1.%2e%3").arg(d.negative ? "-0" : "0").arg(d.digits).arg(d.exponent);
  return text.toDouble();
}

std::invalid_argument BadModel(const QString& what, const QString& model) {
  return std::invalid_argument(QStringLiteral("format model %1: %2").arg(model, what).toStdString());
}

}  // namespace

// A whole number below 10^15 prints directly as an integer, so 3.0 gives "3". Any other value goes
// through its decimal digits, and a fraction, when there is one, follows nls::kDecimal.
QString NumberText(double value) {
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
  const rtl::detail::Decimal d = rtl::detail::ToDecimal(value);
  QString out = d.negative ? QStringLiteral("-") : QString();
  out += d.IntegerDigits();
  const QString frac = d.FractionDigits();
  if (!frac.isEmpty()) out += nls::kDecimal + frac;
  return out;
}

// Either ',' or '.' is taken as the decimal character, but not both. Every comma becomes a point,
// so "1,5" reads as 1.5, while "1.234,5" gives nullopt. Blank text also gives nullopt.
std::optional<double> ParseNumber(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (t.contains(u',')) {
    if (t.contains(u'.')) return std::nullopt;
    t.replace(u',', u'.');
  }
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// A double holds no digit past the 400th decimal place, and none at 10^309 or above: rounding or
// truncating there keeps every digit, or leaves none.
constexpr int kFinestPlace = 400;
constexpr int kCoarsestPlace = -308;

// A negative place count shifts the value, rounds it to a whole number and shifts it back.
// RoundDecimal(1250, -2) rounds 12.5 to 13 and gives 1300. Place counts above kFinestPlace are
// clamped.
double RoundDecimal(double value, int decimals) {
  if (decimals < kCoarsestPlace) return 0.0;
  decimals = std::min(decimals, kFinestPlace);
  if (decimals < 0) {
    const double scale = std::pow(10.0, -decimals);
    return RoundDecimal(value / scale, 0) * scale;
  }
  rtl::detail::Decimal d = rtl::detail::ToDecimal(value);
  d.RoundToDecimals(decimals);
  return FromDecimal(d);
}

// Keeps the first exponent + decimals digits. 123.456 has exponent 3, so two decimals keep five
// digits and give 123.45. For 0.004 (exponent -2), two decimals keep none and the result is 0.
double TruncDecimal(double value, int decimals) {
  if (decimals < kCoarsestPlace) return 0.0;
  decimals = std::min(decimals, kFinestPlace);
  if (decimals < 0) {
    const double scale = std::pow(10.0, -decimals);
    return std::trunc(TruncDecimal(value / scale, 0)) * scale;
  }
  rtl::detail::Decimal d = rtl::detail::ToDecimal(value);
  const int keep = d.exponent + decimals;
  if (keep <= 0) return 0.0;
  d.digits = d.digits.left(keep);
  return FromDecimal(d);
}

// Splits the text at the first '=' and strips one pair of quotes around a four-character value. It
// then requires the name NLS_NUMERIC_CHARACTERS and two different characters, so
// "nls_numeric_characters = ',.'" gives (',', '.').
std::pair<QChar, QChar> NumericCharacters(const QString& nlsParameters) {
  const int eq = nlsParameters.indexOf(u'=');
  QString value = nlsParameters.mid(eq + 1).trimmed();
  if (value.size() == 4 && value.startsWith(u'\'') && value.endsWith(u'\'')) value = value.mid(1, 2);
  if (eq < 0 ||
      nlsParameters.left(eq).trimmed().compare(QLatin1String("NLS_NUMERIC_CHARACTERS"), Qt::CaseInsensitive) != 0 ||
      value.size() != 2 || value[0] == value[1])
    throw std::invalid_argument(QStringLiteral("NLS parameters %1: only NLS_NUMERIC_CHARACTERS with two characters")
                                    .arg(nlsParameters)
                                    .toStdString());
  return {value[0], value[1]};
}

QString FormatNumber(double value, const QString& rawModel, QChar decimal, QChar group) {
  QString model = rawModel.toUpper();
  // FM only trims the padding and the blank sign position from the finished text; the rest of the
  // model is read without it.
  const bool fill = model.startsWith(QLatin1String("FM"));
  if (fill) model = model.mid(2);
  QString intPattern, fracPattern;
  bool inFraction = false;
  QChar decimalChar = u'.';
  // Each '9' or '0' is a digit place, and the first '.' or 'D' starts the fraction. A second '.'
  // or 'D', or a group separator after the decimal, falls through to the unknown-element error.
  for (QChar c : model) {
    if (c == u'9' || c == u'0') {
      (inFraction ? fracPattern : intPattern) += c;
    } else if ((c == u'.' || c == u'D') && !inFraction) {
      inFraction = true;
      decimalChar = c == u'D' ? decimal : u'.';
    } else if ((c == u',' || c == u'G') && !inFraction) {
      intPattern += c == u'G' ? QChar(u'G') : QChar(u',');
    } else {
      throw BadModel(QStringLiteral("unknown element '%1'").arg(c), rawModel);
    }
  }
  // Rounding comes before the digits are split, so a carry can reach the integer part. 9.96 with
  // "9.9" rounds to 10.0, which needs two integer places and so prints "####".
  const double rounded = RoundDecimal(value, fracPattern.size());
  const rtl::detail::Decimal d = rtl::detail::ToDecimal(rounded);
  const QString intDigits = d.IntegerDigits();
  // Fraction digits are padded with zeros to the width of the pattern, so 2.5 with "0.00" prints
  // "2.50".
  QString fracDigits = d.FractionDigits().leftJustified(fracPattern.size(), u'0');

  int places = 0;
  for (QChar c : intPattern) places += (c == u'9' || c == u'0');
  // On overflow the result is a run of '#', one longer than the model without FM.
  if (intDigits.size() > places) return QString(model.size() + 1, u'#');

  const int firstZero = intPattern.indexOf(u'0');
  // When the value has no integer digits, a pattern of '9's with no '0' and no fraction still
  // prints one '0' in its last place, so the result is not blank.
  const bool zeroWhole = intDigits.isEmpty() && firstZero < 0 && fracPattern.isEmpty() && !intPattern.isEmpty();
  QString out;
  int digit = intDigits.size() - 1;
  bool started = false;  // a digit stands to the right, so a separator prints
  // Walks the pattern from right to left. A separator prints only when a digit already stands to
  // its right and another digit or forced zero comes to its left; otherwise a blank keeps the
  // width. For example, -5.5 with "990.00" gives "  5.50" before the sign.
  for (int i = intPattern.size() - 1; i >= 0; --i) {
    const QChar p = intPattern[i];
    if (p == u',' || p == u'G') {
      const bool more = digit >= 0 || (firstZero >= 0 && firstZero < i);
      out.prepend(started && more ? (p == u'G' ? group : QChar(u',')) : QChar(u' '));
      continue;
    }
    if (digit >= 0) {
      out.prepend(intDigits[digit--]);
      started = true;
    } else if ((firstZero >= 0 && i >= firstZero) || (zeroWhole && i == intPattern.size() - 1)) {
      out.prepend(u'0');
      started = true;
    } else {
      out.prepend(u' ');
    }
  }
  if (inFraction) out += decimalChar + fracDigits;
  // The sign takes the position just left of the first printed character.
  const int first = [&] {
    for (int i = 0; i < out.size(); ++i)
      if (out[i] != u' ') return i;
    return int(out.size());
  }();
  // A sign position is always inserted, blank unless the rounded value is negative and not zero.
  // The -5.5 above becomes "  -5.50", seven characters for a six-character model.
  out.insert(first, (d.negative && !d.IsZero()) ? u'-' : u' ');
  if (fill) out = out.trimmed();
  return out;
}

// Longer elements are tried before their prefixes (YYYY before YY, MONTH before MON, HH24 before
// HH), so "MONTH" is never read as MON followed by "TH". Month names come from rtl::FormatSettings
// in capitals. Quoted text is copied from the model as written, keeping its case.
QString FormatDate(rtl::TDateTime value, const QString& model) {
  const QDateTime dt = rtl::ToQDateTime(value);
  const QDate date = dt.date();
  const QTime time = dt.time();
  const rtl::TFormatSettings& fs = rtl::FormatSettings();
  QString out;
  const QString m = model.toUpper();
  int i = 0;
  auto take = [&](const char* element) {
    const QLatin1String e(element);
    if (m.mid(i, e.size()) != e) return false;
    i += e.size();
    return true;
  };
  auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  while (i < m.size()) {
    if (take("YYYY") || take("RRRR")) {
      out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    } else if (take("YY") || take("RR")) {
      out += two(date.year() % 100);
    } else if (take("MONTH")) {
      out += fs.LongMonthNames[date.month() - 1].toUpper();
    } else if (take("MON")) {
      out += fs.ShortMonthNames[date.month() - 1].toUpper();
    } else if (take("MM")) {
      out += two(date.month());
    } else if (take("MI")) {
      out += two(time.minute());
    } else if (take("DD")) {
      out += two(date.day());
    } else if (take("HH24")) {
      out += two(time.hour());
    } else if (take("HH12") || take("HH")) {
      // Hours 0 and 12 both print as 12, and 13 prints as 01.
      out += two(time.hour() % 12 == 0 ? 12 : time.hour() % 12);
    } else if (take("SS")) {
      out += two(time.second());
    } else if (m[i] == u'"') {
      const int end = m.indexOf(u'"', i + 1);
      if (end < 0) throw BadModel(QStringLiteral("unterminated text"), model);
      out += model.mid(i + 1, end - i - 1);
      i = end + 1;
    } else if (!m[i].isLetterOrNumber()) {
      out += m[i++];
    } else {
      throw BadModel(QStringLiteral("unknown element at '%1'").arg(model.mid(i)), model);
    }
  }
  return out;
}

// Walks the model and the text together. Each numeric element reads up to its width in digits, so
// fewer digits also match ("5/3" fits DD/MM). Fields not in the model stay at year 1, January, day
// 1, midnight. Out-of-range fields, such as month 13, are rejected through QDate and QTime
// validity.
rtl::TDateTime ParseDate(const QString& text, const QString& rawModel) {
  const bool defaultModel = rawModel.isEmpty();
  QString model = defaultModel ? nls::kDateFormat + QStringLiteral(" HH24:MI:SS") : rawModel.toUpper();
  const QString t = text.trimmed();
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int i = 0, j = 0;
  auto number = [&](int maxDigits) {
    const int start = j;
    while (j < t.size() && t[j].isDigit() && j - start < maxDigits) ++j;
    if (j == start)
      throw std::invalid_argument(
          QStringLiteral("'%1' does not match the date format %2").arg(text, model).toStdString());
    return t.mid(start, j - start).toInt();
  };
  auto take = [&](const char* element) {
    const QLatin1String e(element);
    if (model.mid(i, e.size()) != e) return false;
    i += e.size();
    return true;
  };
  while (i < model.size()) {
    if (j >= t.size()) {
      // With the default model, text that ends after the whole date part stops the parse, so text
      // holding only a date gives midnight. Text that ends inside the date part still throws.
      if (defaultModel && i > nls::kDateFormat.size() - 1) break;  // the time part is optional
      throw std::invalid_argument(
          QStringLiteral("'%1' does not match the date format %2").arg(text, model).toStdString());
    }
    if (take("YYYY") || take("RRRR")) {
      year = number(4);
    } else if (take("YY") || take("RR")) {
      // Two-digit years always land in 2000–2099, so "99" reads as 2099.
      year = 2000 + number(2);
    } else if (take("MM")) {
      month = number(2);
    } else if (take("MI")) {
      minute = number(2);
    } else if (take("DD")) {
      day = number(2);
    } else if (take("HH24") || take("HH12") || take("HH")) {
      hour = number(2);
    } else if (take("SS")) {
      second = number(2);
    } else if (!model[i].isLetterOrNumber()) {
      // A model separator consumes at most one non-alphanumeric character of the text. If a digit
      // stands there instead, nothing is consumed, so "0503" still matches DD/MM.
      ++i;
      if (j < t.size() && !t[j].isLetterOrNumber()) ++j;
    } else {
      throw BadModel(QStringLiteral("unknown element at '%1'").arg(model.mid(i)), model);
    }
  }
  // Text left over after the model ends is rejected.
  if (j < t.size())
    throw std::invalid_argument(
        QStringLiteral("'%1' does not match the date format %2").arg(text, model).toStdString());
  const QDate date(year, month, day);
  const QTime time(hour, minute, second);
  if (!date.isValid() || !time.isValid())
    throw std::invalid_argument(QStringLiteral("'%1' is not a valid date").arg(text).toStdString());
  return rtl::FromQDateTime(QDateTime(date, time));
}

// Day units floor the day serial, dropping the time. Month and year units rebuild the first day at
// midnight, and HH and MI rebuild the time without its smaller parts. Any other unit throws.
rtl::TDateTime TruncDate(rtl::TDateTime value, const QString& rawUnit) {
  const QString unit = rawUnit.toUpper();
  const QDateTime dt = rtl::ToQDateTime(value);
  const QDate d = dt.date();
  if (unit.isEmpty() || unit == QLatin1String("DD") || unit == QLatin1String("DDD") || unit == QLatin1String("J"))
    return std::floor(value);
  if (unit == QLatin1String("MM") || unit == QLatin1String("MON") || unit == QLatin1String("MONTH"))
    return rtl::FromQDate(QDate(d.year(), d.month(), 1));
  if (unit == QLatin1String("YYYY") || unit == QLatin1String("YY") || unit == QLatin1String("YEAR"))
    return rtl::FromQDate(QDate(d.year(), 1, 1));
  if (unit == QLatin1String("HH") || unit == QLatin1String("HH24"))
    return rtl::FromQDateTime(QDateTime(d, QTime(dt.time().hour(), 0)));
  if (unit == QLatin1String("MI")) return rtl::FromQDateTime(QDateTime(d, QTime(dt.time().hour(), dt.time().minute())));
  throw std::invalid_argument(QStringLiteral("date unit %1 is not supported").arg(rawUnit).toStdString());
}

rtl::TDateTime RoundDate(rtl::TDateTime value, const QString& rawUnit) {
  const QString unit = rawUnit.toUpper();
  // Adding half a day before flooring moves noon and later to the next day.
  if (unit.isEmpty() || unit == QLatin1String("DD")) return std::floor(value + 0.5);
  throw std::invalid_argument(QStringLiteral("ROUND of a date to %1 is not supported").arg(rawUnit).toStdString());
}

}  // namespace db::sqlite
