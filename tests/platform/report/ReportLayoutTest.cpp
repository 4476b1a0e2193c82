/*
 * Checks how Prepare stacks the four SlipLikeReport bands on A4 and where it breaks pages. Each
 * case switches the optional receipt and registration bands and lists the printed bands in order
 * with their page index. Tops are checked against the band heights added to the 18.9-unit top
 * margin.
 */
#include "SlipLikeReport.h"

#include <gtest/gtest.h>

namespace report {
namespace {

struct LayoutCase {
  const char* name;
  bool receipt, registration;
  std::vector<std::pair<QString, std::size_t>> pages;  // band -> page, in printing order
};

const LayoutCase kCases[] = {
    {"BothOptionalPartsOn",
     true,
     true,
     {{"QRBandComprovanteEntrega", 0}, {"QRSubDetail1", 0}, {"QRFichaRegistro", 0}, {"bandDetalhe", 1}}},
    {"ReceiptOff", false, true, {{"QRSubDetail1", 0}, {"QRFichaRegistro", 0}, {"bandDetalhe", 0}}},
    {"BothOff", false, false, {{"QRSubDetail1", 0}, {"bandDetalhe", 0}}},
};

class SlipLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SlipLayout, BandsStackAndBreakWhenTheRestOfThePageIsTooShort) {
  SlipLikeReport slip;
  slip.receipt->Enabled = GetParam().receipt;
  slip.registration->Enabled = GetParam().registration;
  const TPreparedReport prepared = slip.form.Prepare();
  ASSERT_EQ(prepared.bands.size(), GetParam().pages.size());
  for (std::size_t i = 0; i < prepared.bands.size(); ++i) {
    EXPECT_EQ(prepared.bands[i].band->Name(), GetParam().pages[i].first);
    EXPECT_EQ(prepared.bands[i].page, GetParam().pages[i].second) << i;
  }
  // The page count must be one more than the last band's page index.
  EXPECT_EQ(prepared.pages.size(), GetParam().pages.back().second + 1);
  EXPECT_NEAR(prepared.bands.front().top, 18.9, 0.1);  // the top margin
}

INSTANTIATE_TEST_SUITE_P(Report, SlipLayout, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Report, BandsFollowEachOtherAndANewPageStartsAtTheMargin) {
  SlipLikeReport slip;
  const TPreparedReport prepared = slip.form.Prepare();
  EXPECT_NEAR(prepared.bands[1].top, 18.9 + 187, 0.1);
  EXPECT_NEAR(prepared.bands[2].top, 18.9 + 187 + 367, 0.1);
  // bandDetalhe starts its new page at the top margin again, not at 0.
  EXPECT_NEAR(prepared.bands[3].top, 18.9, 0.1);
}

TEST(Report, BeforePrintCanLeaveABandOut) {
  SlipLikeReport slip;
  int calls = 0;
  // BeforePrint runs once for this band, and setting print to false drops it, so the other three
  // fit on one page.
  slip.compensation->BeforePrint = [&](TBand&, bool& print) {
    ++calls;
    print = false;
  };
  const TPreparedReport prepared = slip.form.Prepare();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(prepared.bands.size(), 3u);
  EXPECT_EQ(prepared.pages.size(), 1u);
}

// The 2000-unit band cannot fit the page after "a". It gets page 1 to itself, and "b" follows on
// page 2 instead of sharing its page.
TEST(Report, BandTallerThanAPageGetsAPageOfItsOwn) {
  TReport form;
  new TBand(&form, "a", 100);
  new TBand(&form, "huge", 2000);
  new TBand(&form, "b", 100);
  const TPreparedReport prepared = form.Prepare();
  ASSERT_EQ(prepared.bands.size(), 3u);
  EXPECT_EQ(prepared.bands[1].page, 1u);
  EXPECT_EQ(prepared.bands[2].page, 2u);
}

}  // namespace
}  // namespace report
