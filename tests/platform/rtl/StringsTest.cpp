/*
 * Tests the rtl string helpers against fixed inputs: one-based Copy and Pos, trimming, case
 * mapping, integer and float parsing with their Def fallbacks, float formatting and a few small
 * builders. Each case table is walked in a loop that streams the input on failure, so a failing
 * row names itself. Float parsing and formatting read the shared FormatSettings, whose decimal
 * separator is a comma in these expectations. The one test that changes the separator puts a fresh
 * TFormatSettings back before asserting.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Literals are taken as UTF-8, so an accented case such as "ação" reaches the functions as four
// characters rather than as its bytes.
QString S(const char* s) { return QString::fromUtf8(s); }

// A start below 1 is clamped to 1, so index 0 or -5 with count 2 both give "ab". A start past the
// end, or a count of zero or less, gives an empty string instead of throwing.
TEST(Copy, IndexesFromOneAndClipsNeverThrowing) {
  struct {
    const char* s;
    int index, count;
    const char* expected;
  } cases[] = {
      {"abcdef", 1, 3, "abc"},  {"abcdef", 3, 2, "cd"}, {"abcdef", 0, 2, "ab"}, {"abcdef", -5, 2, "ab"},
      {"abcdef", 5, 100, "ef"}, {"abcdef", 6, 1, "f"},  {"abcdef", 7, 1, ""},   {"abcdef", 2, 0, ""},
      {"abcdef", 2, -1, ""},    {"", 1, 1, ""},         {"ação", 2, 2, "çã"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rtl::Copy(S(c.s), c.index, c.count), S(c.expected)) << c.s << " " << c.index << " " << c.count;
}

TEST(Pos, IsOneBasedAndZeroWhenAbsent) {
  EXPECT_EQ(rtl::Pos(S("cd"), S("abcdcd")), 3);
  EXPECT_EQ(rtl::Pos(S("a"), S("abc")), 1);
  EXPECT_EQ(rtl::Pos(S("x"), S("abc")), 0);
  // An empty needle counts as absent and gives 0, not position 1.
  EXPECT_EQ(rtl::Pos(S(""), S("abc")), 0);
  EXPECT_EQ(rtl::Pos(S("a"), S("")), 0);
  EXPECT_EQ(rtl::Length(S("ação")), 4);
}

TEST(Trim, RemovesControlCharactersAndSpacesOnly) {
  const QString s = S(" \t\r\n ab c \x01\n");
  EXPECT_EQ(rtl::Trim(s), S("ab c"));
  // TrimLeft stops at the first 'a', so the trailing space, \x01 and newline survive, while
  // TrimRight removes all three.
  EXPECT_EQ(rtl::TrimLeft(s), S("ab c \x01\n"));
  EXPECT_EQ(rtl::TrimRight(s), S(" \t\r\n ab c"));
  EXPECT_EQ(rtl::Trim(S(" \t ")), S(""));
  EXPECT_EQ(rtl::Trim(S("\u00a0x\u00a0")), S("\u00a0x\u00a0"));  // no-break space is a character
}

// UpperCase and LowerCase change only the plain letters a–z and A–Z, leaving ç, ã and é as they
// are; AnsiUpperCase maps the accented letters too.
TEST(Case, PlainFunctionsTouchOnlyAsciiLetters) {
  EXPECT_EQ(rtl::UpperCase(S("ação Zé 1a")), S("AçãO Zé 1A"));
  EXPECT_EQ(rtl::LowerCase(S("AÇÃO Zé")), S("aÇÃo zé"));
  EXPECT_EQ(rtl::AnsiUpperCase(S("ação zé")), S("AÇÃO ZÉ"));
}

TEST(StrToInt, ReadsDecimalAndHexadecimal) {
  struct {
    const char* s;
    int expected;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"  12", 12},
      {"007", 7},
      {"$FF", 255},
      {"0x1f", 31},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  // Both $ and 0x introduce hexadecimal, and a sign may come before $, as in "-$10" = -16. Leading
  // blanks are skipped, but the next test shows that trailing ones are refused.
  for (const auto& c : cases) EXPECT_EQ(rtl::StrToInt(S(c.s)), c.expected) << c.s;
}

// Each rejected text, including values just outside the 32-bit range, must raise EConvertError
// with a message that quotes the text exactly, and StrToIntDef must return the default -9 instead.
TEST(StrToInt, RaisesAConversionErrorNamingTheText) {
  for (const char* bad :
       {"x", "", " ", "12 ", "1.5", "1,5", "2147483648", "-2147483649", "$", "-", "1e3", "99999999999999999999"}) {
    try {
      rtl::StrToInt(S(bad));
      ADD_FAILURE() << "accepted " << bad;
    } catch (const rtl::EConvertError& e) {
      EXPECT_EQ(e.Message(), S("'%1' is not a valid integer value").replace(S("%1"), S(bad)));
    }
    EXPECT_EQ(rtl::StrToIntDef(S(bad), -9), -9) << bad;
  }
  EXPECT_EQ(rtl::StrToIntDef(S("15"), -9), 15);
}

TEST(StrToInt64, CoversTheWholeRange) {
  EXPECT_EQ(rtl::StrToInt64(S("9223372036854775807")), std::numeric_limits<qint64>::max());
  EXPECT_EQ(rtl::StrToInt64(S("-9223372036854775808")), std::numeric_limits<qint64>::min());
  EXPECT_THROW(rtl::StrToInt64(S("9223372036854775808")), rtl::EConvertError);
}

TEST(StrToFloat, ReadsTheLocaleDecimalSeparator) {
  struct {
    const char* s;
    double expected;
  } cases[] = {
      {"1,5", 1.5}, {"-1,5", -1.5}, {" 2 ", 2}, {",5", 0.5}, {"3,", 3}, {"1E3", 1000}, {"1,5e-2", 0.015}, {"+0", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(rtl::StrToFloat(S(c.s)), c.expected) << c.s;
  // A dot is no decimal separator under the default settings, so "1.5" and the grouped "1.000,5"
  // both fail, as do a lone comma, a bare exponent and a sign split from its digits.
  for (const char* bad : {"", "1.5", "1.000,5", ",", "1e", "abc", "1,5x", "- 1"}) {
    EXPECT_THROW(rtl::StrToFloat(S(bad)), rtl::EConvertError) << bad;
    EXPECT_DOUBLE_EQ(rtl::StrToFloatDef(S(bad), -1), -1) << bad;
  }
}

TEST(StrToFloat, FollowsAChangedSeparator) {
  rtl::FormatSettings().DecimalSeparator = u'.';
  const double v = rtl::StrToFloatDef(S("1.25"), 0);
  const double comma = rtl::StrToFloatDef(S("1,25"), 0);
  // The defaults are restored before the EXPECTs, so a failed check cannot leave the dot in place
  // for later tests. While the dot was set, "1,25" fell back to 0.
  rtl::FormatSettings() = rtl::TFormatSettings{};
  EXPECT_DOUBLE_EQ(v, 1.25);
  EXPECT_DOUBLE_EQ(comma, 0);
}

// At most fifteen significant digits are kept, so 0.1+0.2 prints as 0,3 and 1/3 as fifteen threes.
// Exponent form starts at 1e15 and below 0.0001, so 0.00001 gives 1E-5.
TEST(FloatToStr, ShortestFormWithFifteenDigits) {
  struct {
    double v;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {1, "1"},
      {-1.5, "-1,5"},
      {0.1 + 0.2, "0,3"},
      {1234567.891, "1234567,891"},
      {1.0 / 3, "0,333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1e14, "100000000000000"},
      {1e15, "1E15"},
      {0.001, "0,001"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {1.5e-7, "1,5E-7"},
      {-2.5e20, "-2,5E20"},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::FloatToStr(c.v), S(c.expected)) << c.v;
  EXPECT_EQ(rtl::FloatToStr(std::nan("")), S("NAN"));
  EXPECT_EQ(rtl::FloatToStr(-HUGE_VAL), S("-INF"));
}

TEST(StringOfChar, RepeatsOrGivesEmpty) {
  EXPECT_EQ(rtl::StringOfChar(u'-', 3), S("---"));
  EXPECT_EQ(rtl::StringOfChar(u'-', 0), S(""));
  // A negative count is treated like zero.
  EXPECT_EQ(rtl::StringOfChar(u'-', -2), S(""));
}

TEST(QuotedStr, QuotesTheTextAndDoublesTheQuotesInside) {
  EXPECT_EQ(rtl::QuotedStr(S("d'água")), S("'d''água'"));
  EXPECT_EQ(rtl::QuotedStr(S("")), S("''"));
  EXPECT_EQ(rtl::IntToStr(-12), S("-12"));
}

}  // namespace
