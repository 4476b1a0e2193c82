/*
 * Checks the plain-text rendering of a Document: TextGrid turns each page into rows padded to the
 * column count, with later placements overwriting earlier ones and text cut at the last column,
 * and TextGridSink writes those pages to a file.
 */
#include "platform/rdprint/TextGrid.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace rdprint {
namespace {

TEST(TextGrid, LaysTheTextsOntoTheColumnsTheLaterWinning) {
  Document document;
  document.lines = 3;
  document.columns = 10;
  // "abcdef" at column 1, then "XY" at column 4, gives "abcXYf". "cut here" at column 8 of 10
  // keeps only "cut".
  document.pages.push_back({Placement{1, 1, "abcdef", Normal, S10cpp}, Placement{1, 4, "XY", Negrito, S10cpp},
                            Placement{3, 8, "cut here", Normal, S10cpp}});
  document.pages.push_back({Placement{5, 1, "past", Normal, S10cpp}});
  const auto grid = TextGrid(document);
  ASSERT_EQ(grid.size(), 2u);
  EXPECT_EQ(grid[0], QStringList({"abcXYf    ", "          ", "       cut", "          ", "          "}));
  EXPECT_EQ(grid[1][4], "past      ");
}

TEST(TextGrid, SinkWritesPagesAndReportsOfARun) {
  QTemporaryDir dir;
  const QString path = dir.filePath("grid.txt");
  {
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("from an earlier run\n");
  }
  Document document;
  document.lines = 2;
  document.columns = 6;
  document.pages.push_back({Placement{1, 2, "Ação", Normal, S10cpp}});
  document.pages.push_back({Placement{2, 1, "fim", Normal, S10cpp}});
  // The stale content is replaced, not appended to. Each Write then adds a run, runs separated by
  // a blank line and pages by a form feed, with "Ação" taking four columns.
  TextGridSink sink(path);
  sink.Write(document);
  sink.Write(document);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString page = " Ação \n      \n\f      \nfim   \n";
  EXPECT_EQ(QString::fromUtf8(file.readAll()), page + "\n" + page);
}

}  // namespace
}  // namespace rdprint
