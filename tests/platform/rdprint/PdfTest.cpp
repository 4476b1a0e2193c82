/*
 * Checks the PDF sink through the text that the pdftotext tool reads back from the written file. A
 * three-page document must come back as three pages, each with its title, items and footer in line
 * order. A path in a folder that does not exist must make Write throw. pdftotext must be on the
 * PATH, or the page count assertion fails.
 */
#include "platform/rdprint/Pdf.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

namespace rdprint {
namespace {

QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", path, "-"});
  // A missing tool, a run past 30 seconds or a non-zero exit all give an empty text, which fails
  // the page count instead of the test hanging.
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return QString();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(Pdf, ThreePagesShowTheirTextsAtIncreasingLines) {
  Document document;
  document.lines = 33;
  document.columns = 80;
  // The cells are listed footer, title, items, not in line order, so the order found on the page
  // must come from their line numbers.
  for (int p = 1; p <= 3; ++p)
    document.pages.push_back({Placement{20, 10, QString("Folha %1 rodapé").arg(p), Negrito | Normal, S10cpp},
                              Placement{2, 5, QString("Página %1 título").arg(p), Expandido, S10cpp},
                              Placement{10, 30, QString("Itens %1 ação").arg(p), Comp17, S17cpp}});
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  PdfSink(path).Write(document);

  // pdftotext ends each page with a form feed; skipping empty parts drops the empty piece after
  // the last one.
  const QStringList pages = PdfText(path).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3);
  for (int p = 0; p < 3; ++p) {
    const QStringList lines = pages[p].split('\n');
    auto lineOf = [&](const QString& text) {
      for (int i = 0; i < lines.size(); ++i)
        if (lines[i].simplified().contains(text)) return i;  // wide pitches space the words out
      return -1;
    };
    const int title = lineOf(QString("Página %1 título").arg(p + 1));
    const int items = lineOf(QString("Itens %1 ação").arg(p + 1));
    const int foot = lineOf(QString("Folha %1 rodapé").arg(p + 1));
    EXPECT_GE(title, 0) << pages[p].toStdString();
    EXPECT_LT(title, items);
    EXPECT_LT(items, foot);
  }
}

// One empty page gives Write a document to write, so the only failure left is the path.
TEST(Pdf, UnwritablePathIsAnError) {
  Document document;
  document.pages.emplace_back();
  EXPECT_ANY_THROW(PdfSink("/nonexistent-dir/report.pdf").Write(document));
}

}  // namespace
}  // namespace rdprint
