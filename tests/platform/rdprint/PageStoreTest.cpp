// The scratch file of a long report's pages: each page back whole, in any order, and a failing file
// reported by what it holds, without losing the pages stored before.
#include "platform/rdprint/PageStore.h"

#include "platform/rtl/Exceptions.h"
#include "tests/EnvironmentSetting.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QTemporaryFile>
#include <csignal>

namespace rdprint {
namespace {

// Page `n` of a report: its texts differ from page to page in number, length and characters.
Page PageNumber(int n) {
  Page page;
  for (int i = 0; i < n % 5 * 40; ++i)
    page.push_back(Placement{1 + (n + i) % 120, 1 + i % 80,
                             QString("Açougue %1 \U0001F402\t").arg(n).repeated(1 + i % 3),
                             (i % 8) | PitchBit(TFonteTamanhoPadrao(i % 6)), TFonteTamanhoPadrao((n + i) % 6),
                             i % 4 ? QString("itens.linha%1").arg(i) : QString()});
  return page;
}

void ExpectSame(const Page& actual, const Page& expected, int n) {
  ASSERT_EQ(actual.size(), expected.size()) << "page " << n;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const Placement &a = actual[i], &e = expected[i];
    EXPECT_EQ(a.line, e.line) << "page " << n << " text " << i;
    EXPECT_EQ(a.column, e.column) << "page " << n << " text " << i;
    EXPECT_EQ(a.text, e.text) << "page " << n << " text " << i;
    EXPECT_EQ(a.styles, e.styles) << "page " << n << " text " << i;
    EXPECT_EQ(a.columnPitch, e.columnPitch) << "page " << n << " text " << i;
    EXPECT_EQ(a.cell, e.cell) << "page " << n << " text " << i;
  }
}

TEST(PageStore, GivesEveryPageBackWholeInAnyOrder) {
  PageStore store;
  constexpr int kPages = 300;
  for (int n = 0; n < kPages; ++n) store.Add(PageNumber(n));
  ASSERT_EQ(store.Count(), std::size_t(kPages));
  for (int n = kPages - 1; n >= 0; n -= 7) ExpectSame(store.At(std::size_t(n)), PageNumber(n), n);
  for (int n = 0; n < kPages; ++n) ExpectSame(store.At(std::size_t(n)), PageNumber(n), n);
  EXPECT_EQ(store.LastLine(), 120);
  EXPECT_THROW(store.At(kPages), std::out_of_range);
}

TEST(PageStore, PagesTakenBackLeaveTheStoreAndLaterOnesFollowThoseKept) {
  PageStore store;
  for (int n = 1; n <= 5; ++n) store.Add(PageNumber(n));
  const std::vector<Page> taken = store.TakeFrom(2);
  ASSERT_EQ(taken.size(), 3u);
  for (int i = 0; i < 3; ++i) ExpectSame(taken[i], PageNumber(3 + i), 3 + i);
  ASSERT_EQ(store.Count(), 2u);
  EXPECT_EQ(store.LastLine(), PageNumber(2).back().line);
  store.Add(PageNumber(11));
  ASSERT_EQ(store.Count(), 3u);
  for (int i : {0, 1}) ExpectSame(store.At(i), PageNumber(1 + i), 1 + i);
  ExpectSame(store.At(2), PageNumber(11), 11);
  EXPECT_TRUE(store.TakeFrom(3).empty());
  EXPECT_EQ(store.Count(), 3u);
}

TEST(PageStore, AFolderThatCannotHoldTheFileIsReportedByWhatItHolds) {
  QTemporaryFile notAFolder;
  ASSERT_TRUE(notAFolder.open());
  const EnvironmentSetting temporary("TMPDIR", notAFolder.fileName().toLocal8Bit());
  try {
    PageStore store;
    FAIL() << "made a scratch file in a file";
  } catch (const rtl::Exception& e) {
    EXPECT_TRUE(e.Message().startsWith("cannot create the temporary file of a report's pages: "))
        << e.Message().toStdString();
  }
}

// A file that stops growing part way through a page refuses that page; the pages stored before come
// back as they were, and so do those added once it grows again.
TEST(PageStore, AWriteThatFailsLosesNoPageStoredBefore) {
  PageStore store;
  store.Add(PageNumber(1));
  store.Add(PageNumber(2));
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 24 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  QString message;
  try {
    for (int n = 3; n < 100; ++n) store.Add(PageNumber(4));
  } catch (const rtl::Exception& e) {
    message = e.Message();
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signalBefore);
  EXPECT_TRUE(message.startsWith("cannot write the temporary file of a report's pages: ")) << message.toStdString();
  const std::size_t stored = store.Count();
  ASSERT_GE(stored, 2u);
  ExpectSame(store.At(0), PageNumber(1), 1);
  ExpectSame(store.At(1), PageNumber(2), 2);
  for (std::size_t i = 2; i < stored; ++i) ExpectSame(store.At(i), PageNumber(4), 4);
  store.Add(PageNumber(9));
  ExpectSame(store.At(stored), PageNumber(9), 9);
}

}  // namespace
}  // namespace rdprint
