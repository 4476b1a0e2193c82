/*
 * Treats a TDateTime as a day count from day zero plus a fraction of a day, and converts through
 * Qt's Julian day numbers. Split turns a value into whole days and a positive time of day, and
 * every decoder, the formatter and the Qt conversions go through it. FromQDateTime builds values
 * back with the same sign rule. DateFormatter expands a format string one run of letters at a
 * time, recursing for the composite letters. StrToDate reads a date in the order the short date
 * format gives.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <QTime>
#include <cmath>

namespace rtl {

namespace {

constexpr qint64 MSecsPerDay = 86400000;
constexpr qint64 JulianDayOfZero = 2415019;  // 1899-12-30

struct Stamp {
  qint64 day;   // whole days from day zero, towards zero
  qint64 msec;  // time of day, always positive
};

// Rounded to the millisecond first, so 23:59:59.9999 carries into the next day.
Stamp Split(TDateTime value) {
  const qint64 total = std::llround(value * MSecsPerDay);
  // Days truncate towards zero and the time is taken without its sign. -1.25 is 108,000,000 ms
  // before zero, which gives day -1 and 21,600,000 ms, that is 06:00.
  return {total / MSecsPerDay, std::llabs(total) % MSecsPerDay};
}

QDate DayToQDate(qint64 day) { return QDate::fromJulianDay(day + JulianDayOfZero); }

}  // namespace

TDateTime EncodeDate(int year, int month, int day) {
  // Only years 1 to 9999 encode.
  if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  return double(QDate(year, month, day).toJulianDay() - JulianDayOfZero);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    throw EConvertError(QStringLiteral("Invalid argument to time encode"));
  // 12:00:00.000 is 43,200,000 ms, half of a day's 86,400,000, so it encodes as 0.5.
  return double(((hour * 60 + min) * 60 + sec) * 1000 + msec) / MSecsPerDay;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  DayToQDate(Split(value).day).getDate(&year, &month, &day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec) {
  qint64 ms = Split(value).msec;
  msec = int(ms % 1000);
  ms /= 1000;
  sec = int(ms % 60);
  ms /= 60;
  min = int(ms % 60);
  hour = int(ms / 60);
}

// Qt numbers Monday 1 to Sunday 7; the modulo shifts this to Sunday 1, Monday 2, through Saturday
// 7.
int DayOfWeek(TDateTime value) { return DayToQDate(Split(value).day).dayOfWeek() % 7 + 1; }

TDateTime Now() { return FromQDateTime(QDateTime::currentDateTime()); }

TDateTime Date() { return FromQDate(QDate::currentDate()); }

namespace {

class DateFormatter {
 public:
  explicit DateFormatter(TDateTime value) : value_(value) {
    DecodeDate(value, year_, month_, day_);
    DecodeTime(value, hour_, min_, sec_, msec_);
  }

  QString Run(const QString& format) {
    Append(format.isEmpty() ? QStringLiteral("c") : format);
    return out_;
  }

 private:
  void Append(const QString& f) {
    const TFormatSettings& fs = FormatSettings();
    // It is local, so formats expanded recursively through t, tt, c and the long runs of d start
    // without it.
    QChar last;  // the last format letter, for minutes written as "m"
    int i = 0;
    while (i < f.size()) {
      const QChar c = f[i];
      QChar token = c.toUpper();
      // Only ASCII letters update the last letter seen, so both "h:m" and "hh mm" print minutes
      // for their m.
      if (token.unicode() >= u'A' && token.unicode() <= u'Z' && c.unicode() < 128) {
        if (token == u'M' && last == u'H') token = u'N';
        last = token;
      }
      const int count = Run(f, i);
      switch (token.unicode()) {
        // Two or fewer y print the year modulo 100 in two digits (1987 gives "87"); more print
        // four.
        case u'Y': Number(count <= 2 ? year_ % 100 : year_, count <= 2 ? 2 : 4); break;
        case u'M':
          if (count <= 2)
            Number(month_, count);
          else
            out_ += count == 3 ? fs.ShortMonthNames[month_ - 1] : fs.LongMonthNames[month_ - 1];
          break;
        case u'D': Day(count); break;
        case u'H':
          // On the 12-hour clock hour 0 prints as 12 and 13 as 1. More than two h still print at
          // most two digits.
          Number(TwelveHour(f, i + count) ? (hour_ % 12 == 0 ? 12 : hour_ % 12) : hour_, qMin(count, 2));
          break;
        case u'N': Number(min_, qMin(count, 2)); break;
        case u'S': Number(sec_, qMin(count, 2)); break;
        // One z prints the milliseconds unpadded and any longer run prints three digits: 5 ms
        // gives "5" or "005".
        case u'Z': Number(msec_, count == 1 ? 1 : 3); break;
        case u'T': Append(count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat); break;
        case u'C':
          Append(fs.ShortDateFormat);
          if (hour_ || min_ || sec_ || msec_) {
            out_ += u' ';
            Append(fs.LongTimeFormat);
          }
          break;
        // The marker's own length is skipped here instead of the run length, hence the continue.
        case u'A': i += AmPm(f, i); continue;
        case u'\'':
        case u'"': {
          // An unclosed quote takes the rest of the format as literal text.
          const int close = f.indexOf(c, i + 1);
          const int end = close < 0 ? f.size() : close;
          out_ += f.mid(i + 1, end - i - 1);
          i = end + 1;
          continue;
        }
        case u'/': out_.append(QString(count, fs.DateSeparator)); break;
        case u':': out_.append(QString(count, fs.TimeSeparator)); break;
        default: out_ += f.mid(i, count); break;
      }
      i += count;
    }
  }

  // Length of the run of the same letter at i (1 for anything but a letter).
  static int Run(const QString& f, int i) {
    const QChar c = f[i].toUpper();
    // An a always counts singly, because AmPm decides how many characters its marker takes.
    if (!(c.unicode() >= u'A' && c.unicode() <= u'Z') || c == u'A') return 1;
    int j = i + 1;
    while (j < f.size() && f[j].toUpper() == c) ++j;
    return j - i;
  }

  void Day(int count) {
    const TFormatSettings& fs = FormatSettings();
    const int weekday = DayOfWeek(value_) - 1;
    switch (count) {
      case 1:
      // d and dd print the day of the month, ddd and dddd the weekday names, ddddd the short date
      // format, and six or more the long one.
      case 2: Number(day_, count); break;
      case 3: out_ += fs.ShortDayNames[weekday]; break;
      case 4: out_ += fs.LongDayNames[weekday]; break;
      case 5: Append(fs.ShortDateFormat); break;
      default: Append(fs.LongDateFormat); break;
    }
  }

  // An hour prints on the 12-hour clock when an am/pm marker follows before the next hour.
  static bool TwelveHour(const QString& f, int from) {
    QChar quote;
    for (int j = from; j < f.size(); ++j) {
      const QChar c = f[j];
      // Quoted text is skipped, so letters inside it do not count.
      if (!quote.isNull()) {
        if (c == quote) quote = QChar();
      } else if (c == u'\'' || c == u'"') {
        quote = c;
      } else if (c == u'h' || c == u'H') {
        return false;
      } else if (c == u'a' || c == u'A') {
        // A lone a is plain text, not a marker, so it does not switch the clock.
        return AmPmLength(f, j) > 1;
      }
    }
    return false;
  }

  static int AmPmLength(const QString& f, int i) {
    for (const char* marker : {"am/pm", "a/p", "ampm"}) {
      const QString m = QString::fromLatin1(marker);
      if (f.mid(i, m.size()).compare(m, Qt::CaseInsensitive) == 0) return m.size();
    }
    return 1;
  }

  // am/pm and a/p print in the case written; ampm prints the locale's strings.
  int AmPm(const QString& f, int i) {
    const int n = AmPmLength(f, i);
    const bool pm = hour_ >= 12;
    const QString marker = f.mid(i, n);
    // "ampm" prints the locale's strings. "am/pm" prints "am" or "pm" in the case typed, "A/P"
    // prints "A" or "P", and a lone letter prints itself.
    if (n == 4)
      out_ += pm ? FormatSettings().TimePMString : FormatSettings().TimeAMString;
    else if (n == 5)
      out_ += pm ? marker.mid(3, 2) : marker.left(2);
    else if (n == 3)
      out_ += pm ? marker.mid(2, 1) : marker.left(1);
    else
      out_ += marker;
    return n;
  }

  void Number(int value, int width) { out_ += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

  TDateTime value_;
  int year_, month_, day_, hour_, min_, sec_, msec_;
  QString out_;
};

}  // namespace

QString FormatDateTime(const QString& format, TDateTime value) { return DateFormatter(value).Run(format); }

QString DateToStr(TDateTime value) { return FormatDateTime(FormatSettings().ShortDateFormat, value); }

QString DateTimeToStr(TDateTime value) { return FormatDateTime(QStringLiteral("c"), value); }

TDateTime StrToDate(const QString& s) {
  const TFormatSettings& fs = FormatSettings();
  const auto invalid = [&] { return EConvertError(QStringLiteral("'%1' is not a valid date").arg(s)); };

  // The order of day, month and year as the short date format writes them.
  QString order;
  for (QChar c : fs.ShortDateFormat) {
    const QChar u = c.toUpper();
    if ((u == u'D' || u == u'M' || u == u'Y') && !order.contains(u)) order += u;
  }
  // Without all three letters the order falls back to day, month, year.
  if (order.size() != 3) order = QStringLiteral("DMY");

  int values[3] = {0, 0, 0}, lengths[3] = {0, 0, 0}, parts = 0;
  int i = 0;
  const int n = s.size();
  while (i < n && s[i] == u' ') ++i;
  while (parts < 3) {
    int start = i;
    // A part takes at most four digits; a fifth digit is then not a separator, so the string is
    // refused.
    while (i < n && s[i] >= u'0' && s[i] <= u'9' && i - start < 4)
      values[parts] = values[parts] * 10 + (s[i++].unicode() - u'0');
    lengths[parts] = i - start;
    if (lengths[parts] == 0) throw invalid();
    ++parts;
    if (i < n && s[i] == fs.DateSeparator && parts < 3)
      ++i;
    else
      break;
  }
  while (i < n && s[i] == u' ') ++i;
  // Only spaces may follow the last part, and a single part is not a date.
  if (i != n || parts < 2) throw invalid();

  int year = QDate::currentDate().year(), month = 0, day = 0;
  bool yearGiven = false;
  int yearLength = 0;
  // With two parts the year is the one left out.
  int k = 0;
  for (QChar field : order) {
    // With two parts the year field is skipped and the other fields take the values in order. With
    // '/' as separator and a D/M/Y order, "5/3" is the 5th of March of the current year.
    if (parts == 2 && field == u'Y') continue;
    if (field == u'D')
      day = values[k];
    else if (field == u'M')
      month = values[k];
    else {
      year = values[k];
      yearLength = lengths[k];
      yearGiven = true;
    }
    ++k;
  }
  if (yearGiven && yearLength <= 2) {
    // With a window of 50 in the year 2025 the cutoff is 1975. "30" first becomes 1930, which is
    // below it, so it becomes 2030, while "80" stays 1980. A window of 0 puts every two-digit year
    // in the current century.
    const int century = QDate::currentDate().year() - fs.TwoDigitYearCenturyWindow;
    year += century / 100 * 100;
    if (fs.TwoDigitYearCenturyWindow > 0 && year < century) year += 100;
  }
  try {
    return EncodeDate(year, month, day);
  } catch (const EConvertError&) {
    // A day or month out of range is reported with the text as it was given.
    throw invalid();
  }
}

QDate ToQDate(TDateTime value) {
  const QDate d = DayToQDate(Split(value).day);
  if (!d.isValid()) throw EConvertError(QStringLiteral("Invalid date"));
  return d;
}

QDateTime ToQDateTime(TDateTime value) {
  return QDateTime(ToQDate(value), QTime::fromMSecsSinceStartOfDay(int(Split(value).msec)));
}

TDateTime FromQDate(const QDate& date) {
  if (!date.isValid()) throw EConvertError(QStringLiteral("Invalid date"));
  return double(date.toJulianDay() - JulianDayOfZero);
}

TDateTime FromQDateTime(const QDateTime& dateTime) {
  if (!dateTime.isValid()) throw EConvertError(QStringLiteral("Invalid date"));
  const double day = FromQDate(dateTime.date());
  const double time = double(dateTime.time().msecsSinceStartOfDay()) / MSecsPerDay;
  // Time is subtracted for negative days so that Split gives it back: day -1 at 06:00 becomes
  // -1.25.
  return day < 0 ? day - time : day + time;
}

}  // namespace rtl
