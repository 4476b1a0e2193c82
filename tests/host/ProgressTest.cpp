#include "host/Progress.h"

#include <gtest/gtest.h>

namespace {

// "N of TOTAL" rewritten in place on a terminal, the line ended after; nothing when no person watches or
// there is one document only.
TEST(Progress, ShowsDocumentsDoneOfTheTotalOnlyOnATerminal) {
  const struct {
    bool terminal;
    int total;
    const char* shown;
  } cases[] = {
      {true, 3, "\rtalvoprint: 0 of 3 documents\rtalvoprint: 1 of 3 documents\rtalvoprint: 3 of 3 documents\n"},
      {false, 3, ""},
      {true, 1, ""},
  };
  for (const auto& c : cases) {
    QString err;
    QTextStream stream(&err);
    {
      host::Progress progress(stream, c.terminal, c.total);
      progress.Show(1);
      progress.Show(1);
      progress.Show(4);  // more reports than documents: never past the total
    }
    EXPECT_EQ(err, QString::fromUtf8(c.shown)) << c.terminal << " " << c.total;
  }
}

}  // namespace
