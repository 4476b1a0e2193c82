#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* mask;
    double value;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.mask << "\" " << c.value;
}

class FormatFloatTable : public testing::TestWithParam<Case> {};

TEST_P(FormatFloatTable, Formats)
{
    const Case& c = GetParam();
    EXPECT_EQ(rtl::FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
        << "mask " << c.mask << " value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Masks, FormatFloatTable, testing::Values(
    // zero padding, and integer digits beyond the placeholders
    Case{"000000", 500, "000500"},
    Case{"000000", 1000000, "1000000"},
    Case{"00", 7, "07"},
    // grouping, wherever the comma stands before the point
    Case{"###,###,##0.00", 1234567.891, "1.234.567,89"},
    Case{"#,###,###.000", 1234.5, "1.234,500"},
    Case{",0.00", 1234.5, "1.234,50"},
    Case{"#,##0.00", 999.999, "1.000,00"},
    Case{"#,##0.00", 0, "0,00"},
    Case{"000,000", 5, "000.005"},
    Case{"#,##0.00", -1234567.5, "-1.234.567,50"},
    // '#' before the point: nothing for a zero integer part
    Case{"#####.00", 0.5, ",50"},
    Case{"###", 0, ""},
    Case{"#.##", 0, ""},
    Case{"#.##", 1, "1"},
    Case{"0.##", 1.5, "1,5"},
    Case{"#0.0", 7, "7,0"},
    // rounding half away from zero on the decimal value
    Case{"0.00", 83.325, "83,33"},
    Case{"0.00", -83.325, "-83,33"},
    Case{"0.00", 1.005, "1,01"},
    Case{"0", 2.5, "3"},
    Case{"0", 0.4999, "0"},
    Case{"0.00", 0.995, "1,00"},
    Case{"0.00", 99.999, "100,00"},
    // literals
    Case{"0%", 12, "12%"},
    Case{"##0.00%", 7.5, "7,50%"},
    Case{"R$ #,##0.00", 1500, "R$ 1.500,00"},
    Case{"'#'0", 5, "#5"},
    Case{"\"kg \"0.0", 2, "kg 2,0"},
    Case{"0' un.'", 3, "3 un."},
    // sections
    Case{"0.00", -1.5, "-1,50"},
    Case{"0.00;(0.00)", -1.5, "(1,50)"},
    Case{"0.00;(0.00)", 1.5, "1,50"},
    Case{"#,0.00;0", -3.4, "3"},
    Case{"#,0.00;;zero", 0, "zero"},
    Case{"0.00;-0.00;zero", 0.001, "zero"},
    Case{"0.00", -0.001, "0,00"},
    Case{"0.00;", -2, "-2,00"},
    // exponents
    Case{"0.00E+00", 1234.5, "1,23E+03"},
    Case{"0.00E-00", 1234.5, "1,23E03"},
    Case{"0.00E+00", 0.00012345, "1,23E-04"},
    Case{"0.0E+0", 0, "0,0E+0"},
    // large and small
    Case{"0", 123456789012345.0, "123456789012345"},
    Case{"0.0000", 0.00005, "0,0001"},
    // no mask: the general form
    Case{"", 1.5, "1,5"}));

TEST(FormatFloat, FollowsTheProcessSeparators)
{
    rtl::FormatSettings().DecimalSeparator = u'.';
    rtl::FormatSettings().ThousandSeparator = u',';
    const QString text = rtl::FormatFloat(QStringLiteral("#,##0.00"), 1234.5);
    rtl::FormatSettings() = rtl::TFormatSettings{};
    EXPECT_EQ(text, QStringLiteral("1,234.50"));
}

}  // namespace
