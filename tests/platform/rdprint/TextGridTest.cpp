#include "platform/rdprint/TextGrid.h"

#include <gtest/gtest.h>

namespace rdprint {
namespace {

TEST(TextGrid, LaysTheTextsOntoTheColumnsTheLaterWinning) {
  Document document;
  document.lines = 3;
  document.columns = 10;
  document.pages.push_back({Placement{1, 1, "abcdef", Normal, S10cpp}, Placement{1, 4, "XY", Negrito, S10cpp},
                            Placement{3, 8, "cut here", Normal, S10cpp}});
  document.pages.push_back({Placement{5, 1, "past", Normal, S10cpp}});
  const auto grid = TextGrid(document);
  ASSERT_EQ(grid.size(), 2u);
  EXPECT_EQ(grid[0], QStringList({"abcXYf    ", "          ", "       cut", "          ", "          "}));
  EXPECT_EQ(grid[1][4], "past      ");
}

}  // namespace
}  // namespace rdprint
