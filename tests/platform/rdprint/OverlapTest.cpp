// Texts that meet on a form: the page model decides which character shows in each cell, and every
// output shows that.
#include "platform/rdprint/Escp.h"
#include "platform/rdprint/PagePainter.h"
#include "platform/rdprint/Pdf.h"
#include "platform/rdprint/PrinterOutput.h"
#include "platform/rdprint/TextGrid.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace rdprint {
namespace {

// An operation code whose last digit the nature of the operation, placed after it, covers; a text
// covered whole; a later text in the middle of an earlier one.
Page Overlapping() {
  return {Placement{2, 5, "6101", Normal, S10cpp},          Placement{2, 8, "-interestadual", Normal, S10cpp},
          Placement{4, 3, "abc", Negrito | Normal, S10cpp}, Placement{4, 1, "12345", Normal, S10cpp},
          Placement{6, 1, "abcdefgh", Normal, S10cpp},      Placement{6, 3, "XY", Negrito | Normal, S10cpp}};
}

// The same page written without overlaps.
Page AsShown() {
  return {Placement{2, 5, "610", Normal, S10cpp}, Placement{2, 8, "-interestadual", Normal, S10cpp},
          Placement{4, 1, "12345", Normal, S10cpp}, Placement{6, 1, "ab  efgh", Normal, S10cpp},
          Placement{6, 3, "XY", Negrito | Normal, S10cpp}};
}

Document Of(const Page& page) {
  Document document;
  document.lines = 8;
  document.columns = 30;
  document.pages.push_back(page);
  return document;
}

bool operator==(const Placement& a, const Placement& b) {
  return a.line == b.line && a.column == b.column && a.text == b.text && a.styles == b.styles &&
         a.columnPitch == b.columnPitch;
}

QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", path, "-"});
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return QString();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QImage Painted(const Document& document) {
  ui::EnsureQApplication();
  constexpr double kDpi = 96;
  const QSizeF inches = PageSizeInches(document);
  QImage image(int(inches.width() * kDpi), int(inches.height() * kDpi), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPage(painter, document, 0, kDpi);
  return image;
}

TEST(Overlap, TheTextPlacedLastWinsEachCharacterCell) {
  const Page shown = Shown(Overlapping());
  const Page expected = AsShown();
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(shown[i] == expected[i]) << shown[i].text.toStdString();
  // Texts that do not meet, and texts on other lines, stay as placed.
  const Page apart = {Placement{1, 1, "abc", Normal, S10cpp}, Placement{1, 4, "def", Normal, S10cpp},
                      Placement{2, 1, "ghi", Normal, S10cpp}};
  const Page kept = Shown(apart);
  ASSERT_EQ(kept.size(), 3u);
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(kept[i] == apart[i]);
}

// Texts on one line whose columns run into one another, in the orders a form places them.
TEST(Overlap, EachCellShowsTheLastTextToCoverItAlongARunOfTexts) {
  const auto at = [](int column, const char* text) { return Placement{3, column, text, Normal, S10cpp}; };
  const struct {
    const char* what;
    Page placed, shown;
  } cases[] = {
      {"a text ending right before the next one's column", {at(1, "abc"), at(4, "def")}, {at(1, "abc"), at(4, "def")}},
      {"a text running one column into the next one", {at(1, "abc"), at(3, "def")}, {at(1, "ab"), at(3, "def")}},
      {"a later text covering the start of an earlier one",
       {at(5, "xyz"), at(1, "abcdef")},
       {at(5, "  z"), at(1, "abcdef")}},
      {"a text reaching a third one through a second",
       {at(1, "abcdefgh"), at(7, "12"), at(2, "XYZ")},
       {at(1, "a   ef"), at(7, "12"), at(2, "XYZ")}},
      {"a text covered whole inside a longer run",
       {at(1, "abcdefgh"), at(3, "cd"), at(2, "bcde")},
       {at(1, "a    fgh"), at(2, "bcde")}},
      {"a text covered whole, the run going on past it",
       {at(1, "ab"), at(1, "abcd"), at(4, "XY")},
       {at(1, "abc"), at(4, "XY")}},
      {"two texts at one column", {at(4, "abc"), at(4, "xy")}, {at(4, "  c"), at(4, "xy")}},
      {"an empty text inside another", {at(1, "abc"), at(2, "")}, {at(1, "abc"), at(2, "")}},
      {"the same columns on other lines",
       {at(1, "abc"), Placement{4, 1, "x", Normal, S10cpp}, Placement{2, 2, "yz", Normal, S10cpp}},
       {at(1, "abc"), Placement{4, 1, "x", Normal, S10cpp}, Placement{2, 2, "yz", Normal, S10cpp}}},
  };
  for (const auto& c : cases) {
    const Page shown = Shown(c.placed);
    EXPECT_EQ(shown.size(), c.shown.size()) << c.what;
    for (std::size_t i = 0; i < std::min(shown.size(), c.shown.size()); ++i)
      EXPECT_TRUE(shown[i] == c.shown[i]) << c.what << ": " << shown[i].text.toStdString();
  }
}

TEST(Overlap, EveryOutputShowsThePageAsTheModelDecides) {
  const Document overlapping = Of(Overlapping()), shown = Of(AsShown());

  EXPECT_EQ(TextGrid(overlapping), TextGrid(shown));
  EXPECT_EQ(TextGrid(overlapping)[0][1], "    610-interestadual         ");
  EXPECT_EQ(EscpBytes(overlapping).toHex(' '), EscpBytes(shown).toHex(' '));
  // Preview, PDF and printer (which is sent the PDF) paint through the one page painter.
  EXPECT_EQ(Painted(overlapping), Painted(shown));

  QTemporaryDir dir;
  PdfSink(dir.filePath("overlapping.pdf")).Write(overlapping);
  const QString pdf = PdfText(dir.filePath("overlapping.pdf"));
  EXPECT_TRUE(pdf.contains("610-interestadual")) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains("6101")) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains("12345")) << pdf.toStdString();
  EXPECT_FALSE(pdf.contains("abc")) << pdf.toStdString();
}

}  // namespace
}  // namespace rdprint
