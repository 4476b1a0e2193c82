/*
 * Checks page-driven layout in Prepare. Listing builds a page header, a detail band that walks
 * `count` records through its Pipeline, and a page footer, and it records which record each detail
 * print saw and the page number at each footer. The parameterised test derives pages, band tops
 * and footer numbers from the nine-per-page figure; the other tests cover a detail band with no
 * pipeline, stretching memos, and Print going to an installed route.
 */
#include "platform/report/Band.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace report {
namespace {

// A4 without margins is 1122 units tall: a 100-unit header and a 50-unit footer leave 972 for the
// 100-unit records, so nine fit a page and the tenth starts the next.
struct Listing {
  explicit Listing(int records) : count(records) {
    header = new TBand(&form, "header", 100);
    header->Kind = TBandKind::PageHeader;
    detail = new TBand(&form, "detail", 100);
    detail->Kind = TBandKind::Detail;
    // The first function resets `current` to 0 and reports whether any record exists; the second
    // advances it. With count 0 the detail band never prints, and BeforePrint records `current` as
    // the record index.
    detail->Pipeline = {[this] { return (current = 0) < count; }, [this] { return ++current < count; }};
    detail->BeforePrint = [this](TBand&, bool&) { printed.push_back(current); };
    footer = new TBand(&form, "footer", 50);
    footer->Kind = TBandKind::PageFooter;
    // PageNo at footer time is 1-based, as the expected list 1..pages shows.
    footer->BeforePrint = [this](TBand&, bool&) { footerPages.push_back(form.PageNo()); };
  }
  TReport form;
  TBand *header, *detail, *footer;
  int count, current = -1;
  std::vector<int> printed;
  std::vector<std::size_t> footerPages;
};

struct PageCase {
  int records;
  std::size_t pages;
};

class DetailPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(DetailPages, EveryRecordPrintsOnceAndEveryPageHasItsHeaderAndFooter) {
  Listing l(GetParam().records);
  const TPreparedReport prepared = l.form.Prepare();
  ASSERT_EQ(prepared.pages.size(), GetParam().pages);
  std::vector<int> expected(GetParam().records);
  for (int i = 0; i < GetParam().records; ++i) expected[i] = i;
  EXPECT_EQ(l.printed, expected);
  std::vector<std::size_t> pageNumbers;
  for (std::size_t p = 1; p <= GetParam().pages; ++p) pageNumbers.push_back(p);
  EXPECT_EQ(l.footerPages, pageNumbers);
  int record = 0;
  for (const TPlacedBand& placed : prepared.bands) {
    const double onPage = placed.top;
    if (placed.band == l.header) {
      EXPECT_DOUBLE_EQ(onPage, 0);
    } else if (placed.band == l.footer) {
      // The footer sits at the bottom of each page, at the page height minus its own 50 units.
      EXPECT_DOUBLE_EQ(onPage, l.form.PageUnits().height() - 50);
    } else {
      EXPECT_EQ(placed.page, std::size_t(record / 9)) << record;
      // Example: record 9 (the tenth) lands on page 1 at top 100, directly under that page's
      // header.
      EXPECT_DOUBLE_EQ(onPage, 100 + 100 * (record % 9)) << record;
      ++record;
    }
  }
  EXPECT_EQ(record, GetParam().records);
}

// Zero records still give one page with its header and footer, 9 records fill one page exactly,
// and 19 need three.
INSTANTIATE_TEST_SUITE_P(Report, DetailPages,
                         ::testing::Values(PageCase{0, 1}, PageCase{1, 1}, PageCase{9, 1}, PageCase{10, 2},
                                           PageCase{18, 2}, PageCase{19, 3}),
                         [](const auto& info) { return "Records" + std::to_string(info.param.records); });

TEST(Report, ADetailBandWithoutRecordsToWalkIsAnError) {
  TReport form;
  (new TBand(&form, "detail", 10))->Kind = TBandKind::Detail;
  // A Detail band with no Pipeline has no records to walk, so Prepare throws.
  EXPECT_THROW(form.Prepare(), rtl::Exception);
}

TEST(Report, AStretchingMemoGrowsItsBandToHoldTheWholeTextAndANonStretchingOneKeepsItsHeight) {
  TReport form;
  auto* band = new TBand(&form, "row", 18);
  auto* memo = new TMemo(band, "memo", QRectF(382, 2, 363, 14), {"Arial", 8});
  auto* after = new TBand(&form, "after", 10);
  const QString word(600, u'x');  // wider than the memo: wraps anywhere rather than running out of it
  memo->Lines = {QStringLiteral("uma descrição longa ").repeated(20), word};
  EXPECT_DOUBLE_EQ(band->PrintHeight(), 18);  // not yet stretching
  memo->Stretch = true;
  const double grown = band->PrintHeight();
  EXPECT_GT(grown, 18 + 10 * 12);  // more than ten lines of 8 points
  // The band grows by exactly the amount the memo grew beyond its designed 14 units.
  EXPECT_DOUBLE_EQ(grown - 18, memo->PrintedRect().height() - 14);
  const TPreparedReport prepared = form.Prepare();
  ASSERT_EQ(prepared.bands.size(), 2u);
  EXPECT_EQ(prepared.bands[1].band, after);
  // The next band starts after the grown height, not the designed 18.
  EXPECT_DOUBLE_EQ(prepared.bands[1].top - prepared.bands[0].top, grown);
}

TEST(Report, ARecordTallerThanTheRestOfThePageStartsTheNext) {
  Listing l(3);
  auto* memo = new TMemo(l.detail, "memo", QRectF(0, 0, 100, 100), {"Arial", 8});
  memo->Stretch = true;
  l.detail->BeforePrint = [&](TBand&, bool&) {
    // Records 0 and 1 get empty memos and keep the designed 100 units. Record 2 gets 70 lines, and
    // the empty entry after the last newline makes 71; that outgrows the rest of page 0, so the
    // record moves whole to page 1.
    memo->Lines = {l.current == 2 ? QStringLiteral("linha\n").repeated(70).split(u'\n') : QStringList()};
  };
  const TPreparedReport prepared = l.form.Prepare();
  ASSERT_EQ(prepared.pages.size(), 2u);
  std::vector<std::size_t> detailPages;
  for (const TPlacedBand& placed : prepared.bands)
    if (placed.band == l.detail) detailPages.push_back(placed.page);
  EXPECT_EQ(detailPages, (std::vector<std::size_t>{0, 0, 1}));
}

// Records the report and page count it receives, in place of a printer.
struct Captured : TPrintRoute {
  void Print(const TReport& report, const std::vector<QPicture>& pages) override {
    from = &report;
    count = pages.size();
  }
  const TReport* from = nullptr;
  std::size_t count = 0;
};

TEST(Report, AnInstalledRouteTakesThePrintInsteadOfThePrinter) {
  Listing l(10);
  Captured route;
  // Only constructing `route` comes before Print. Ten records need two pages, and both go to the
  // route.
  l.form.Print();
  EXPECT_EQ(route.from, &l.form);
  EXPECT_EQ(route.count, 2u);
}

}  // namespace
}  // namespace report
