/*
 * Tests rtl::Variant: the type code each constructor yields, the text form under the shared format
 * settings, how a Null read behaves with and without OnNull::Default, and conversions from text
 * and between numeric kinds. Text conversions follow the default FormatSettings, with a comma
 * decimal separator and day/month/year dates. A conversion that fails must raise EVariantError.
 */
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

#include <gtest/gtest.h>

namespace {

using rtl::OnNull;
using rtl::Variant;

// A char literal gets the same string code as a QString.
TEST(Variant, EachKindHasItsTypeCode) {
  struct {
    Variant v;
    quint16 code;
  } cases[] = {
      {Variant(), 0x0000},
      {Variant::Null(), 0x0001},
      {Variant(qint16(1)), 0x0002},
      {Variant(1), 0x0003},
      {Variant(1.5f), 0x0004},
      {Variant(1.5), 0x0005},
      {Variant(rtl::Currency::FromCents(1)), 0x0006},
      {Variant::FromDateTime(45000), 0x0007},
      {Variant(true), 0x000B},
      {Variant(quint8(1)), 0x0011},
      {Variant(qint64(1)), 0x0014},
      {Variant(QStringLiteral("a")), 0x0102},
      {Variant("a"), 0x0102},
  };
  // On failure, the name of the code the value actually reports is printed.
  for (const auto& c : cases) EXPECT_EQ(c.v.Type(), c.code) << Variant::TypeName(c.v.Type()).toStdString();
  // An empty Variant is not Null: IsEmpty is true and IsNull is false, and below it reads as 0
  // where Null throws.
  EXPECT_TRUE(Variant().IsEmpty());
  EXPECT_FALSE(Variant().IsNull());
  EXPECT_TRUE(Variant::Null().IsNull());
}

// Currency raw 12345 prints as 1,2345, so raw values hold four decimal places. A whole date prints
// without a time, and adding 0.5 day adds 12:00:00.
TEST(Variant, TextFormUsesTheFormatSettings) {
  struct {
    Variant v;
    const char* text;
  } cases[] = {
      {Variant(), ""},
      {Variant(-12), "-12"},
      {Variant(qint64(1) << 40), "1099511627776"},
      {Variant(1234.5), "1234,5"},
      {Variant(rtl::Currency::FromRaw(12345)), "1,2345"},
      {Variant::FromDateTime(rtl::EncodeDate(2026, 12, 15)), "15/12/2026"},
      {Variant::FromDateTime(rtl::EncodeDate(2026, 12, 15) + 0.5), "15/12/2026 12:00:00"},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant("ação"), "ação"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.AsString(), QString::fromUtf8(c.text)) << c.text;
}

// Every As* read of Null throws by default. OnNull::Default gives an empty string, zero, a default
// Currency or false instead, and VarToStr needs no option.
TEST(Variant, NullRaisesUnlessTheReadAsksForDefaults) {
  const Variant null = Variant::Null();
  EXPECT_THROW(null.AsString(), rtl::EVariantError);
  EXPECT_THROW(null.AsDouble(), rtl::EVariantError);
  EXPECT_THROW(null.AsInt(), rtl::EVariantError);
  EXPECT_THROW(null.AsDateTime(), rtl::EVariantError);
  EXPECT_EQ(null.AsString(OnNull::Default), QString());
  EXPECT_EQ(null.AsDouble(OnNull::Default), 0);
  EXPECT_EQ(null.AsInt(OnNull::Default), 0);
  EXPECT_EQ(null.AsCurrency(OnNull::Default), rtl::Currency());
  EXPECT_FALSE(null.AsBool(OnNull::Default));
  EXPECT_EQ(rtl::VarToStr(null), QString());
  EXPECT_EQ(Variant().AsInt(), 0);
}

TEST(Variant, NumbersFromText) {
  EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(), 1.5);
  EXPECT_EQ(Variant("42").AsInt(), 42);
  EXPECT_EQ(Variant("2,5").AsInt(), 2);  // halves to even, as the original's rounding
  EXPECT_EQ(Variant("3,5").AsInt(), 4);
  // Four decimal places, so 1,23456 rounds to raw 12346.
  EXPECT_EQ(Variant("1,23456").AsCurrency(), rtl::Currency::FromRaw(12346));
  EXPECT_EQ(Variant("15/12/2026").AsDateTime(), rtl::EncodeDate(2026, 12, 15));
  EXPECT_TRUE(Variant("true").AsBool());
  EXPECT_FALSE(Variant("0").AsBool());
  try {
    Variant("abc").AsDouble();
    FAIL();
  } catch (const rtl::EVariantError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Could not convert variant of type (UnicodeString) into type (Double)"));
  }
  EXPECT_THROW(Variant("abc").AsInt(), rtl::EVariantError);
  // 31 February is no date, so the conversion raises instead of rolling over into March.
  EXPECT_THROW(Variant("31/02/2026").AsDateTime(), rtl::EVariantError);
}

// Double to int rounds a half to even in both signs (2.5 gives 2, -2.5 gives -2) and otherwise to
// the nearest (2.6 gives 3). True reads as -1.
TEST(Variant, NumericConversions) {
  EXPECT_EQ(Variant(2.5).AsInt(), 2);
  EXPECT_EQ(Variant(-2.5).AsInt(), -2);
  EXPECT_EQ(Variant(2.6).AsInt(), 3);
  EXPECT_DOUBLE_EQ(Variant(rtl::Currency::FromRaw(15)).AsDouble(), 0.0015);
  EXPECT_EQ(Variant(1.23455).AsCurrency(), rtl::Currency::FromRaw(12346));
  EXPECT_EQ(Variant(true).AsInt(), -1);
  EXPECT_EQ(Variant(quint8(200)).AsInt(), 200);
  // A value wider than 32 bits throws for AsInt but converts with AsInt64; 1e300 exceeds even the
  // 64-bit range.
  EXPECT_THROW(Variant(qint64(1) << 40).AsInt(), rtl::EVariantError);
  EXPECT_EQ(Variant(qint64(1) << 40).AsInt64(), qint64(1) << 40);
  EXPECT_THROW(Variant(1e300).AsInt64(), rtl::EVariantError);
  EXPECT_DOUBLE_EQ(Variant::FromDateTime(45000.25).AsDateTime(), 45000.25);
  EXPECT_DOUBLE_EQ(Variant(45000.0).AsDateTime(), 45000.0);
}

}  // namespace
