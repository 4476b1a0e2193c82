#pragma once
// Dates as day numbers: days since 1899-12-30, the time of day as the fraction.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace rtl {

using TDateTime = double;

// EConvertError when the date or time does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
// 1 = Sunday .. 7 = Saturday
int DayOfWeek(TDateTime value);

TDateTime Now();
TDateTime Date();

// Format letters: c d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt
// am/pm a/p ampm; "m"/"mm" right after "h"/"hh" are minutes; '/' and ':' print the locale's
// separators; text in '...' or "..." and other characters are copied. An empty format is "c".
QString FormatDateTime(const QString& format, TDateTime value);
QString DateToStr(TDateTime value);
// Date and time; the date only at midnight.
QString DateTimeToStr(TDateTime value);
// A date in the order of the short date format, with the locale's date separator; the year may be
// omitted (this year) or given with two digits. EConvertError when it is not a date.
TDateTime StrToDate(const QString& s);

// Invalid Qt dates raise EConvertError.
QDate ToQDate(TDateTime value);
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDate(const QDate& date);
TDateTime FromQDateTime(const QDateTime& dateTime);

}  // namespace rtl
