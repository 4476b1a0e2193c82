#include "platform/rtl/Decimal.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>

namespace {

struct Case {
  const char* mask;
  double value;
  const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.mask << "\" " << c.value; }

class FormatFloatTable : public testing::TestWithParam<Case> {};

TEST_P(FormatFloatTable, TheMaskFormatsTheValueTheSameWhenReadOnce) {
  const Case& c = GetParam();
  EXPECT_EQ(rtl::FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
      << "mask " << c.mask << " value " << c.value;
  // A mask read once formats the same.
  EXPECT_EQ(rtl::FloatMask(QString::fromUtf8(c.mask)).Format(c.value), QString::fromUtf8(c.expected))
      << "mask read once " << c.mask << " value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatTable,
    testing::Values(
        // zero padding, and integer digits beyond the placeholders
        Case{"000000", 500, "000500"}, Case{"000000", 1000000, "1000000"}, Case{"00", 7, "07"},
        // grouping, wherever the comma stands before the point
        Case{"###,###,##0.00", 1234567.891, "1.234.567,89"}, Case{"#,###,###.000", 1234.5, "1.234,500"},
        Case{",0.00", 1234.5, "1.234,50"}, Case{"#,##0.00", 999.999, "1.000,00"}, Case{"#,##0.00", 0, "0,00"},
        Case{"000,000", 5, "000.005"}, Case{"#,##0.00", -1234567.5, "-1.234.567,50"},
        // '#' before the point: nothing for a zero integer part
        Case{"#####.00", 0.5, ",50"}, Case{"###", 0, ""}, Case{"#.##", 0, ""}, Case{"#.##", 1, "1"},
        Case{"0.##", 1.5, "1,5"}, Case{"#0.0", 7, "7,0"},
        // rounding half away from zero on the decimal value
        Case{"0.00", 83.325, "83,33"}, Case{"0.00", -83.325, "-83,33"}, Case{"0.00", 1.005, "1,01"},
        Case{"0", 2.5, "3"}, Case{"0", 0.4999, "0"}, Case{"0.00", 0.995, "1,00"}, Case{"0.00", 99.999, "100,00"},
        // literals
        Case{"0%", 12, "12%"}, Case{"##0.00%", 7.5, "7,50%"}, Case{"R$ #,##0.00", 1500, "R$ 1.500,00"},
        Case{"'#'0", 5, "#5"}, Case{"\"kg \"0.0", 2, "kg 2,0"}, Case{"0' un.'", 3, "3 un."}, Case{"0'abc", 5, "5abc"},
        // placeholders split by literals, a second point, an 'E' with no sign: each prints at its own place
        Case{"##-##", 12345, "123-45"}, Case{"00-00", 7, "00-07"}, Case{"0.0x0", 1.25, "1,2x5"},
        Case{"0.0.0", 1.25, "1,25"}, Case{"0E0", 5, "0E5"},
        // sections
        Case{"0.00", -1.5, "-1,50"}, Case{"0.00;(0.00)", -1.5, "(1,50)"}, Case{"0.00;(0.00)", 1.5, "1,50"},
        Case{"#,0.00;0", -3.4, "3"}, Case{"#,0.00;;zero", 0, "zero"}, Case{"0.00;-0.00;zero", 0.001, "zero"},
        Case{"0.00", -0.001, "0,00"}, Case{"0.00;", -2, "-2,00"},
        // exponents
        Case{"0.00E+00", 1234.5, "1,23E+03"}, Case{"0.00E-00", 1234.5, "1,23E03"},
        Case{"0.00E+00", 0.00012345, "1,23E-04"}, Case{"0.0E+0", 0, "0,0E+0"},
        Case{"#0.00E+000", -0.0123, "-12,30E-003"}, Case{"#,##0.00E+0", 12345, "1234,50E+1"},
        // large and small
        Case{"0", 123456789012345.0, "123456789012345"}, Case{"0.0000", 0.00005, "0,0001"},
        // no mask: the general form
        Case{"", 1.5, "1,5"}));

// The digits as printf's %.14e rounds them, trailing zeros dropped, and the exponent of 0.ddd.
std::pair<QString, int> PrintfDigits(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  QString digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += QLatin1Char(*p);
  while (digits.endsWith(u'0')) digits.chop(1);
  return {digits, std::atoi(p + 1) + 1};
}

TEST(FormatFloat, DigitsAreThoseOfFifteenCorrectlyRounded) {
  std::vector<double> values = {1,
                                50,
                                0.1,
                                0.1 + 0.2,
                                83.325,
                                1.005,
                                123456789012345.0,
                                1234567890123456.0,
                                0.1234567890123456,
                                9.999999999999999e22,
                                1e15,
                                1e16,
                                1e-5,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                4.9406564584124654e-320,
                                std::nextafter(1.0, 2.0),
                                std::nextafter(100.0, 0.0),
                                999999999999999.5,
                                99999999999.9999,
                                1e11,
                                std::nextafter(1e11, 0.0),
                                0.0001,
                                0.00005,
                                0.30000000000000004,
                                12.345,
                                1.0000000001};
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 200000; ++i) {
    double v;
    const quint64 bits = random();
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v) && v != 0) values.push_back(v);
    // Amounts: whole, cents, thousandths and ten-thousandths as the database hands them, some past the
    // digits an amount is read from.
    values.push_back(double(random() % 100000000000000));
    values.push_back(double(random() % 100000000) / 100);
    values.push_back(double(random() % 100000000) / 1000);
    values.push_back(double(random() % 1000000000000000) / 10000);
    values.push_back(double(random() % 99999 + 1) / 100000);
  }
  for (const double v : values) {
    const rtl::detail::Decimal d = rtl::detail::ToDecimal(v);
    const auto [digits, exponent] = PrintfDigits(v);
    ASSERT_EQ(d.digits, digits) << v;
    ASSERT_EQ(d.exponent, exponent) << v;
  }
}

// Masks of one text share their reading; one made before many others were read still formats as its text.
TEST(FormatFloat, MasksReadOnceFormatAsTheirTextsAfterManyOthers) {
  const rtl::FloatMask first(QStringLiteral("#,##0.00"));
  std::vector<rtl::FloatMask> others;
  for (int i = 0; i < 600; ++i) others.emplace_back(QStringLiteral("0.00 '%1'").arg(i));
  EXPECT_EQ(first.Format(1234.5), QStringLiteral("1.234,50"));
  EXPECT_EQ(rtl::FloatMask(QStringLiteral("#,##0.00")).Format(-2), QStringLiteral("-2,00"));
  EXPECT_EQ(others[7].Format(1.5), QStringLiteral("1,50 7"));
  EXPECT_EQ(others[599].Format(0), QStringLiteral("0,00 599"));
}

// A mask's characters may go with their caller (a library unloaded): what was read of them is kept under
// a text of its own, so that looking the same mask up again never reads where they were.
TEST(FormatFloat, AMaskWhoseCharactersAreGoneIsLookedUpAgain) {
  const auto gone = [](const char16_t* text, const auto& use) {
    const qsizetype size = std::char_traits<char16_t>::length(text);
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    std::copy_n(text, size, static_cast<char16_t*>(page));
    use(QString::fromRawData(static_cast<const QChar*>(page), size));
    munmap(page, 4096);
  };
  gone(u"0.00 'um'", [](const QString& mascara) { EXPECT_EQ(rtl::FormatFloat(mascara, 1), "1,00 um"); });
  EXPECT_EQ(rtl::FormatFloat(QString::fromUtf16(u"0.00 'um'"), 2), "2,00 um");
  gone(u"0.00 'dois'", [](const QString& mascara) { EXPECT_EQ(rtl::FloatMask(mascara).Format(1), "1,00 dois"); });
  EXPECT_EQ(rtl::FloatMask(QString::fromUtf16(u"0.00 'dois'")).Format(2), "2,00 dois");
}

TEST(FormatFloat, FollowsTheProcessSeparators) {
  const rtl::FloatMask readBefore(QStringLiteral("#,##0.00"));
  rtl::FormatSettings().DecimalSeparator = u'.';
  rtl::FormatSettings().ThousandSeparator = u',';
  const QString text = rtl::FormatFloat(QStringLiteral("#,##0.00"), 1234.5);
  const QString readOnce = readBefore.Format(1234.5);
  rtl::FormatSettings() = rtl::TFormatSettings{};
  EXPECT_EQ(text, QStringLiteral("1,234.50"));
  EXPECT_EQ(readOnce, QStringLiteral("1,234.50"));
}

}  // namespace
