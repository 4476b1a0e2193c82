/*
 * Checks the report's outputs. SavePdf writes one A4 page per prepared page, which RunTool reads
 * back through the external pdfinfo and pdftotext tools. Preview shows a single preview dialog
 * through the scripted responder, and a PDF path that cannot be written throws.
 */
#include "SlipLikeReport.h"

#include "platform/ui/Responder.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace report {
namespace {

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // Returns empty on a failed start, no finish within 30 s, or a non-zero exit, so a missing tool
  // shows up as failed content checks.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ReportOutput, PdfHasOneA4PagePerPreparedPageWithTheTexts) {
  SlipLikeReport slip;
  new TLabel(slip.compensation, "place", QRectF(8, 47, 502, 15), "Local de Pagamento", {"Arial", 8});
  QTemporaryDir dir;
  const QString path = dir.filePath("slip.pdf");
  slip.form.SavePdf(path);
  const QString info = RunTool("pdfinfo", {path});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
  // 595 x 842 pts is A4; the fractional part is optional.
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842"))) << info.toStdString();
  // pdftotext separates pages with form feeds, so splitting on them gives one string per page.
  const QStringList pages = RunTool("pdftotext", {path, "-"}).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << pages.join("<FF>").toStdString();
  EXPECT_TRUE(pages[0].contains("QRFichaRegistro"));
  EXPECT_FALSE(pages[0].contains("bandDetalhe"));
  EXPECT_TRUE(pages[1].contains("bandDetalhe"));
  EXPECT_TRUE(pages[1].contains("Local de Pagamento"));
}

TEST(ReportOutput, PreviewGoesThroughTheResponderAndPrintsOnlyWhenAsked) {
  ui::ScriptedResponder responder;
  SlipLikeReport slip;
  int prepared = 0;
  slip.payer->BeforePrint = [&](TBand&, bool&) { ++prepared; };
  slip.form.Preview("Boleto");
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::Preview);
  EXPECT_EQ(responder.Shown()[0].caption, "Boleto");
  // Preview prepared the report exactly once before showing it.
  EXPECT_EQ(prepared, 1);
}

TEST(ReportOutput, UnwritablePdfIsAnError) {
  SlipLikeReport slip;
  EXPECT_ANY_THROW(slip.form.SavePdf("/nonexistent-dir/slip.pdf"));
}

}  // namespace
}  // namespace report
