/*
 * Tests rtl::Currency, a fixed-point amount kept as a 64-bit count of ten-thousandths (Raw), and
 * CurrToStr. FromDouble rounds to four decimals, half away from zero, and throws EConvertError for
 * NaN or a value out of range. Arithmetic on Currency stays exact where doubles drift, and Cents
 * rounds half away from zero. CurrToStr writes the shortest exact form with a comma as the decimal
 * point.
 */
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using rtl::Currency;

TEST(Currency, FromDoubleRoundsHalfAwayFromZeroAtFourDecimals) {
  struct {
    double v;
    qint64 raw;
  } cases[] = {
      {0, 0},
      {1, 10000},
      {0.1, 1000},
      {83.325, 833250},
      {1.00005, 10001},
      {-1.00005, -10001},
      {0.00004, 0},
      {1234567.891234, 12345678912},
      {922337203685477.0, 9223372036854770000},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::FromDouble(c.v).Raw(), c.raw) << c.v;
  // 1e15 times 10000 is 1e19, past the largest qint64 (about 9.22e18), so it cannot be held.
  EXPECT_THROW(Currency::FromDouble(1e15), rtl::EConvertError);
  EXPECT_THROW(Currency::FromDouble(std::nan("")), rtl::EConvertError);
}

TEST(Currency, SumsAreExactWhereDoublesDrift) {
  Currency sum;
  double drift = 0;
  for (int i = 0; i < 1000; ++i) {
    sum += Currency::FromDouble(0.1);
    drift += 0.1;
  }
  EXPECT_EQ(sum, Currency::FromDouble(100));
  // Summed as doubles, 0.1 added a thousand times misses 100, while each Currency step adds
  // exactly 1000 raw units.
  EXPECT_NE(drift, 100.0);
  EXPECT_EQ(Currency::FromDouble(0.3) - Currency::FromDouble(0.1), Currency::FromDouble(0.2));
  // -0.0001 is raw -1, the smallest step below zero.
  EXPECT_LT(Currency::FromDouble(-0.0001), Currency());
  EXPECT_EQ(-Currency::FromCents(150), Currency::FromDouble(-1.5));
  EXPECT_DOUBLE_EQ(Currency::FromRaw(12345).ToDouble(), 1.2345);
}

TEST(Currency, CentsRoundHalfAwayFromZero) {
  struct {
    qint64 raw;
    qint64 cents;
  } cases[] = {
      {12345, 123}, {12350, 124}, {12349, 123}, {-12350, -124}, {-12349, -123}, {0, 0}, {50, 1}, {-50, -1},
  };
  // 12350 is 123.50 cents, a tie that rounds away from zero to 124, while 12349 stays at 123; 50
  // raw is half a cent and gives 1.
  for (const auto& c : cases) EXPECT_EQ(Currency::FromRaw(c.raw).Cents(), c.cents) << c.raw;
}

TEST(CurrToStr, ExactShortestForm) {
  EXPECT_EQ(rtl::CurrToStr(Currency::FromRaw(12345)), QStringLiteral("1,2345"));
  EXPECT_EQ(rtl::CurrToStr(Currency::FromRaw(15000)), QStringLiteral("1,5"));
  EXPECT_EQ(rtl::CurrToStr(Currency::FromRaw(-10000)), QStringLiteral("-1"));
  EXPECT_EQ(rtl::CurrToStr(Currency()), QStringLiteral("0"));
  // The most negative raw value, whose magnitude no positive qint64 can hold, still prints
  // exactly.
  EXPECT_EQ(rtl::CurrToStr(Currency::FromRaw(std::numeric_limits<qint64>::min())),
            QStringLiteral("-922337203685477,5808"));
}

}  // namespace
