/*
 * Checks the XML Schema value wrappers. TXSDateTime parses dateTime text with or without a
 * fraction and a zone, and writes it back with exactly three fraction digits. TXSDecimal keeps its
 * text digit for digit. In both, text that is no valid value raises ESOAPError.
 */
#include "platform/soap/SoapError.h"
#include "platform/soap/XSDateTime.h"
#include "platform/soap/XSDecimal.h"

#include <gtest/gtest.h>

using namespace soap;

namespace {

// Each case is read and then written. In the second, .1234567 becomes 123 milliseconds, written as
// .123 with the -03:00 offset kept. The first has no zone, so it stays a local time written
// without a suffix. Z stays UTC and is written again as Z.
TEST(XSDateTime, ReadsTheServiceFormsAndWritesThemBack) {
  struct Case {
    const char* text;
    QDateTime expected;
    const char* written;
  } cases[] = {
      {"2024-05-06T07:08:09", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), "2024-05-06T07:08:09.000"},
      {"2024-05-06T07:08:09.1234567-03:00",
       QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 123), Qt::OffsetFromUTC, -3 * 3600),
       "2024-05-06T07:08:09.123-03:00"},
      {"2024-05-06T07:08:09.5Z", QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 500), Qt::UTC),
       "2024-05-06T07:08:09.500Z"},
  };
  for (const Case& c : cases) {
    TXSDateTime d;
    d.XSToNative(QString::fromLatin1(c.text));
    EXPECT_EQ(d.AsDateTime(), c.expected) << c.text;
    EXPECT_EQ(d.NativeToXS(), QString::fromLatin1(c.written)) << c.text;
  }
}

TEST(XSDateTime, RefusesWhatIsNoDateTime) {
  // A date alone, February 30th, a day-first layout and an offset without minutes are each
  // refused.
  for (const char* bad : {"", "2024-05-06", "2024-02-30T00:00:00", "06/05/2024 07:08", "2024-05-06T07:08:09+3"}) {
    TXSDateTime d;
    EXPECT_THROW(d.XSToNative(QString::fromLatin1(bad)), ESOAPError) << bad;
  }
}

TEST(XSDecimal, KeepsEveryDigitAndRefusesOtherTexts) {
  // Leading zeros and every fraction digit survive, surrounding blanks are trimmed, and a
  // default-constructed value writes as 0. A comma, an exponent, a second point, a bare sign and
  // NaN are each refused.
  EXPECT_EQ(TXSDecimal("-0012345678901234567890.123456789").DecimalString(), "-0012345678901234567890.123456789");
  EXPECT_EQ(TXSDecimal(" .5 ").DecimalString(), ".5");
  EXPECT_EQ(TXSDecimal().DecimalString(), "0");
  for (const char* bad : {"", "1,5", "1e3", "1.2.3", "+", "NaN"})
    EXPECT_THROW(TXSDecimal(QString::fromLatin1(bad)), ESOAPError) << bad;
}

}  // namespace
