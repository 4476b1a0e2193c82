/*
 * Tests TExtenso, which writes a monetary amount in Portuguese words using singular and plural
 * words for the unit and the cent. An amount goes in through SetValue and the words come back
 * through Text. SetCurrency replaces the words by position and recomputes the text. The static
 * GetExtensoFmt takes its words as arguments and leaves every instance untouched. Amounts out of
 * range, or that round to zero, give an empty text.
 */
#include "core/Extenso.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using talvo::TExtenso;

QString S(const char* s) { return QString::fromUtf8(s); }

// A fresh component for each call keeps an earlier amount or currency out of the result.
QString Words(double value) {
  TExtenso e;
  e.SetValue(value);
  return e.Text();
}

TEST(TExtenso, WritesAmountsInWordsInReaisAndCentavos) {
  struct {
    double value;
    const char* text;
  } cases[] = {
      {0.01, "um centavo"},
      {0.50, "cinquenta centavos"},
      {1.00, "um real"},
      {1.50, "um real e cinquenta centavos"},
      {2.00, "dois reais"},
      {100.00, "cem reais"},
      {101.00, "cento e um reais"},
      {115.00, "cento e quinze reais"},
      {1000.00, "um mil reais"},
      {1001.00, "um mil e um reais"},
      {1100.00, "um mil e cem reais"},
      {1234.56, "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
      {1000000.00, "um milhão de reais"},
      {2500000.00, "dois milhões e quinhentos mil reais"},
      {1001000000.00, "um bilhão e um milhão de reais"},
      {999999999999.99,
       "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, "
       "novecentos e noventa e nove mil, novecentos e noventa e nove reais e noventa e "
       "nove centavos"},
      // group edges
      {100000.00, "cem mil reais"},
      {110.00, "cento e dez reais"},
      {13.00, "treze reais"},
      {23.00, "vinte e três reais"},
      {1000000000.00, "um bilhão de reais"},
      {1000000001.00, "um bilhão e um reais"},
      {2000005.00, "dois milhões e cinco reais"},
      {1000000.50, "um milhão de reais e cinquenta centavos"},
      {1100000.00, "um milhão e cem mil reais"},
      {1234000.00, "um milhão, duzentos e trinta e quatro mil reais"},
      {1001001.00, "um milhão, um mil e um reais"},
      {2300000001.00, "dois bilhões, trezentos milhões e um reais"},
      {0.10, "dez centavos"},
      {0.11, "onze centavos"},
      // rounding to the cent, the unit word agreeing with the rounded amount
      {1.005, "um real e um centavo"},
      {1.999, "dois reais"},
      {0.996, "um real"},
  };
  // Each amount is rounded to the cent before the unit word is chosen. So 1.005 is expected to
  // read one real and one centavo, and 0.996 reads as the singular real with no cents.
  for (const auto& c : cases) EXPECT_EQ(Words(c.value), S(c.text)) << c.value;
}

TEST(TExtenso, AmountsWithoutWordsGiveAnEmptyText) {
  // Zero, amounts below half a cent, negatives and anything from a trillion up all give an empty
  // string.
  for (double value : {0.0, 0.004, 1e12, 5e12, -5.0}) EXPECT_EQ(Words(value), S("")) << value;
  // This amount rounds up to a full trillion, so the static form also gives nothing.
  EXPECT_EQ(TExtenso::GetExtensoFmt(999999999999.995, S("real"), S("reais"), S("centavo"), S("centavos")), S(""));
}

TEST(TExtenso, NewComponentHoldsTheDefaultWordsAndNoText) {
  TExtenso e;
  EXPECT_EQ(e.Currency(), (QStringList{S("real"), S("reais"), S("centavo"), S("centavos")}));
  EXPECT_EQ(e.Value(), 0);
  EXPECT_EQ(e.Text(), S(""));
  e.SetValue(0);
  EXPECT_EQ(e.Text(), S(""));
}

TEST(TExtenso, TextChangesOnlyWithANewAmount) {
  TExtenso e;
  e.SetValue(2);
  ASSERT_EQ(e.Text(), S("dois reais"));
  e.SetValue(3);
  EXPECT_EQ(e.Text(), S("três reais"));
  e.SetValue(0);
  EXPECT_EQ(e.Text(), S(""));
}

TEST(TExtenso, CurrencyWriterReplacesByPositionAndRecomputes) {
  TExtenso e;
  e.SetValue(2.01);
  // A shorter list overwrites only the leading entries, and the cent words keep their defaults.
  e.SetCurrency({S("dólar"), S("dólares")});
  EXPECT_EQ(e.Currency(), (QStringList{S("dólar"), S("dólares"), S("centavo"), S("centavos")}));
  EXPECT_EQ(e.Text(), S("dois dólares e um centavo"));
  // Entries past the fourth are dropped.
  e.SetCurrency({S("a"), S("b"), S("c"), S("d"), S("e")});
  EXPECT_EQ(e.Currency(), (QStringList{S("a"), S("b"), S("c"), S("d")}));
  EXPECT_EQ(e.Text(), S("dois b e um c"));
}

TEST(TExtenso, GetExtensoFmtUsesTheGivenWordsAndChangesNoState) {
  TExtenso e;
  EXPECT_EQ(e.GetExtenso(1.02), S("um real e dois centavos"));
  EXPECT_EQ(TExtenso::GetExtensoFmt(1.02, S("peso"), S("pesos"), S("cêntimo"), S("cêntimos")),
            S("um peso e dois cêntimos"));
  // Neither GetExtenso nor GetExtensoFmt sets the component's text.
  EXPECT_EQ(e.Text(), S(""));
}

TEST(TExtenso, OwnerFreesTheComponent) {
  auto owner = std::make_unique<rtl::TComponent>();
  // The owner frees the component when the unique_ptr destroys it, so the raw pointer is never
  // deleted here.
  auto* e = new TExtenso(owner.get());
  e->SetName(S("Extenso1"));
  EXPECT_EQ(owner->FindComponent(S("Extenso1")), e);
}

}  // namespace
