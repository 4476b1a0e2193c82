/*
 * Tests the date and time helpers. TDateTime is a double that counts days from 30 December 1899,
 * with the time of day as the fraction. The tests cover EncodeDate and EncodeTime with their range
 * checks, decoding, DayOfWeek, FormatDateTime's format letters, DateToStr and DateTimeToStr,
 * StrToDate with its two-digit-year window, and conversion to and from Qt's date types. Several
 * tests change the process-wide FormatSettings(). They reset it to a default TFormatSettings
 * before asserting, so a failed expectation cannot leave changed separators or formats for later
 * tests.
 */
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

using rtl::EncodeDate;
using rtl::EncodeTime;

// Decoding from UTF-8 lets expected strings with accented letters compare equal to the formatted
// ones.
QString S(const char* s) { return QString::fromUtf8(s); }

TEST(EncodeDate, CountsDaysFromDayZero) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  // Day zero is 30 December 1899, so the 31st is 1 and 1 January 1900 is 2.
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(2024, 2, 29), 45351);
  // Each tuple is invalid: 29 February in a non-leap year, month 13 or 0, April 31, and the years
  // 0 and 10000.
  for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31}, {0, 1, 1}, {10000, 1, 1}})
    EXPECT_THROW(EncodeDate(y, m, d), rtl::EConvertError) << y << "-" << m << "-" << d;
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), rtl::EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), rtl::EConvertError);
}

TEST(Decode, SplitsDayAndTimeAndCarriesRoundedMilliseconds) {
  int y, m, d, h, n, s, z;
  const rtl::TDateTime v = EncodeDate(2026, 12, 15) + EncodeTime(13, 45, 30, 250);
  rtl::DecodeDate(v, y, m, d);
  rtl::DecodeTime(v, h, n, s, z);
  EXPECT_EQ((std::array{y, m, d, h, n, s, z}), (std::array{2026, 12, 15, 13, 45, 30, 250}));

  // a hair before midnight rounds into the next day
  rtl::DecodeDate(EncodeDate(2026, 12, 31) + 0.99999999999, y, m, d);
  // 0.99999999999 of a day falls short of midnight by under a millisecond, so rounding to
  // milliseconds carries into 1 January 2027.
  EXPECT_EQ((std::array{y, m, d}), (std::array{2027, 1, 1}));

  // before day zero the fraction is still the time of that day
  rtl::DecodeDate(-1.25, y, m, d);
  rtl::DecodeTime(-1.25, h, n, s, z);
  // -1.25 is day -1 (29 December 1899) plus a quarter of a day, so the hour is 6, not the 18 that
  // a fraction of 0.75 would give.
  EXPECT_EQ((std::array{y, m, d, h}), (std::array{1899, 12, 29, 6}));
  // DayOfWeek counts Sunday as 1 through Saturday as 7.
  EXPECT_EQ(rtl::DayOfWeek(EncodeDate(2026, 12, 13)), 1);  // a Sunday
  EXPECT_EQ(rtl::DayOfWeek(EncodeDate(2026, 12, 19)), 7);
}

TEST(FormatDateTime, EachFormatLetterWritesItsPartOfTheDateAndTime) {
  // Tuesday, 5 March 2024, 09:07:03.045
  const rtl::TDateTime v = EncodeDate(2024, 3, 5) + EncodeTime(9, 7, 3, 45);
  // The same day at 21:07, for the am/pm cases and to show that hh alone prints 24-hour time.
  const rtl::TDateTime pm = EncodeDate(2024, 3, 5) + EncodeTime(21, 7, 3, 45);
  const rtl::TDateTime midnight = EncodeDate(2024, 3, 5);
  struct {
    const char* format;
    rtl::TDateTime value;
    const char* expected;
  } cases[] = {
      {"dd/mm/yyyy", v, "05/03/2024"},
      {"d/m/yy", v, "5/3/24"},
      {"ddd dddd", v, "ter terça-feira"},
      {"mmm mmmm", v, "mar março"},
      {"hh:nn:ss", v, "09:07:03"},
      {"h:n:s", v, "9:7:3"},
      {"hh:mm", v, "09:07"},        // minutes after the hour
      {"hh' h 'mm", v, "09 h 07"},  // a literal between does not break the rule
      {"mm/yyyy hh:mm", v, "03/2024 09:07"},
      {"dd/mm hh dd/mm", v, "05/03 09 05/03"},
      {"z zzz", v, "45 045"},
      {"yyyymmdd", v, "20240305"},
      {"hh:nn am/pm", pm, "09:07 pm"},
      {"h:nn AM/PM", v, "9:07 AM"},
      {"h a/p", pm, "9 p"},
      {"hh ampm", pm, "09 PM"},
      {"hh:nn", pm, "21:07"},
      {"\"dia\" d 'de' mmmm", v, "dia 5 de março"},
      {"c", v, "05/03/2024 09:07:03"},
      {"c", midnight, "05/03/2024"},
      {"", midnight, "05/03/2024"},
      {"ddddd", v, "05/03/2024"},
      {"dddddd", v, "terça-feira, 5 de março de 2024"},
      {"t tt", v, "09:07 09:07:03"},
      {"[dd]-x", v, "[05]-x"},
      {"dd/mm/yyyy", 0, "30/12/1899"},
      {"'unterminated", v, "unterminated"},
  };
  // The cases show several rules. mm right after an hour, even across a quoted literal, means
  // minutes, and elsewhere it means the month. c writes the date and the long time, but the date
  // alone at midnight, and an empty format does the same. ddddd and dddddd are the short and long
  // date, and t and tt the short and long time. An unclosed quote runs to the end of the format.
  for (const auto& c : cases) EXPECT_EQ(rtl::FormatDateTime(S(c.format), c.value), S(c.expected)) << c.format;
}

TEST(FormatDateTime, SlashAndColonPrintTheLocaleSeparators) {
  // FormatSettings() hands back the shared settings by reference, so these assignments reach every
  // later call in the process.
  rtl::FormatSettings().DateSeparator = u'-';
  rtl::FormatSettings().TimeSeparator = u'.';
  const QString text = rtl::FormatDateTime(S("dd/mm/yyyy hh:nn"), EncodeDate(2024, 3, 5) + EncodeTime(9, 7, 0, 0));
  rtl::FormatSettings() = rtl::TFormatSettings{};
  // / and : in a format print the current separators, not themselves.
  EXPECT_EQ(text, S("05-03-2024 09.07"));
}

TEST(DateToStr, ShortDateAndDateTimeWithoutMidnight) {
  const rtl::TDateTime d = EncodeDate(2026, 1, 2);
  // DateToStr drops the fraction, and DateTimeToStr adds the time only when it is not midnight.
  EXPECT_EQ(rtl::DateToStr(d + 0.5), S("02/01/2026"));
  EXPECT_EQ(rtl::DateTimeToStr(d), S("02/01/2026"));
  EXPECT_EQ(rtl::DateTimeToStr(d + 0.5), S("02/01/2026 12:00:00"));
}

TEST(DateToStr, TheLibraryMayChangeTheShortDateFormat) {
  rtl::FormatSettings().ShortDateFormat = S("dd/mm/yy");
  const QString text = rtl::DateToStr(EncodeDate(2026, 1, 2));
  rtl::FormatSettings() = rtl::TFormatSettings{};
  EXPECT_EQ(text, S("02/01/26"));
}

TEST(StrToDate, ReadsTheShortDateOrder) {
  // Read from the clock, because a text with no year ('1/2') is expected in the current year.
  const int year = QDate::currentDate().year();
  struct {
    const char* s;
    rtl::TDateTime expected;
  } cases[] = {
      {"15/12/2026", EncodeDate(2026, 12, 15)}, {"1/2/2026", EncodeDate(2026, 2, 1)},
      {" 01/02/2026 ", EncodeDate(2026, 2, 1)}, {"29/02/2024", EncodeDate(2024, 2, 29)},
      {"1/2", EncodeDate(year, 2, 1)},          {"1/2/0026", EncodeDate(26, 2, 1)},
  };
  // '0026' has four digits and is read as the year 26, unlike the two-digit years of the window
  // test below.
  for (const auto& c : cases) EXPECT_EQ(rtl::StrToDate(S(c.s)), c.expected) << c.s;
  // Each text is refused: empty, not a number, day 32, 29 February of a non-leap year, the wrong
  // separator, a trailing time, a missing or extra field, or a lone number.
  for (const char* bad : {"", "x", "32/01/2026", "29/02/2023", "15-12-2026", "15/12/2026 10:00", "15/12/", "/12/2026",
                          "15//2026", "15/12/2026/1", "15"}) {
    try {
      rtl::StrToDate(S(bad));
      ADD_FAILURE() << "accepted " << bad;
    } catch (const rtl::EConvertError& e) {
      // The message quotes the refused text as it was given.
      EXPECT_EQ(e.Message(), S("'%1' is not a valid date").replace(S("%1"), S(bad)));
    }
  }
}

TEST(StrToDate, TwoDigitYearsFallInTheWindowAroundThisYear) {
  const int year = QDate::currentDate().year();
  // If this year is 2025, first is 1975, so '75' reads as 1975 and '74' ((1975 + 99) % 100) as
  // 2074, the window's last year.
  const int first = year - 50;  // the window's first year
  int y, m, d;
  rtl::DecodeDate(rtl::StrToDate(QStringLiteral("01/01/%1").arg(first % 100, 2, 10, QLatin1Char('0'))), y, m, d);
  EXPECT_EQ(y, first);
  rtl::DecodeDate(rtl::StrToDate(QStringLiteral("01/01/%1").arg((first + 99) % 100, 2, 10, QLatin1Char('0'))), y, m, d);
  EXPECT_EQ(y, first + 99);
}

TEST(StrToDate, MonthFirstFormats) {
  // A month-first short date format changes the order in which StrToDate reads the fields.
  rtl::FormatSettings().ShortDateFormat = S("mm/dd/yyyy");
  const rtl::TDateTime v = rtl::StrToDate(S("12/15/2026"));
  rtl::FormatSettings() = rtl::TFormatSettings{};
  EXPECT_EQ(v, EncodeDate(2026, 12, 15));
}

TEST(QtConversions, ADateAndTimeGoesToQtAndBackUnchangedAndAnInvalidOneIsRefused) {
  const QDateTime qt(QDate(2026, 12, 15), QTime(10, 30, 15, 500));
  const rtl::TDateTime v = rtl::FromQDateTime(qt);
  EXPECT_DOUBLE_EQ(v, EncodeDate(2026, 12, 15) + EncodeTime(10, 30, 15, 500));
  // The round trip keeps the 500 ms exactly.
  EXPECT_EQ(rtl::ToQDateTime(v), qt);
  EXPECT_EQ(rtl::ToQDate(v + 0.5), QDate(2026, 12, 15));
  EXPECT_EQ(rtl::FromQDate(QDate(1899, 12, 30)), 0);
  // A null QDate or QDateTime has no day count and is refused.
  EXPECT_THROW(rtl::FromQDate(QDate()), rtl::EConvertError);
  EXPECT_THROW(rtl::FromQDateTime(QDateTime()), rtl::EConvertError);
}

}  // namespace
