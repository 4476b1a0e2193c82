#include "platform/rdprint/CellDump.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace rdprint {
namespace {

Document TwoPages() {
  Document document;
  document.pages.push_back(
      {Placement{3, 10, "NOTA FISCAL", Negrito | Expandido, S10cpp}, Placement{1, 2, "a\tb\\c\nd", Normal, S10cpp}});
  document.pages.push_back({Placement{70, 1, "São Paulo", Comp17, S17cpp}});
  return document;
}

TEST(CellDump, OnePlacementALineWithEscapedText) {
  EXPECT_EQ(CellDump(TwoPages()),
            "1\t3\t10\t9\tNOTA FISCAL\n"
            "1\t1\t2\t16\ta\\tb\\\\c\\nd\n"
            "2\t70\t1\t64\tSão Paulo\n");
}

TEST(CellDump, BytesAreTheTextAsUtf8) {
  Document mixed = TwoPages();
  // Escapes inside a text that is not ASCII, a character outside the first plane, an empty text.
  mixed.pages[1].push_back(Placement{71, 1, "Açougue\t\U0001F402\\", Normal, S10cpp});
  mixed.pages[1].push_back(Placement{72, 1, "", Normal, S10cpp});
  for (const Document& document : {TwoPages(), mixed, Document{}})
    EXPECT_EQ(CellDumpUtf8(document), CellDump(document).toUtf8());
}

TEST(CellDump, SinkSeparatesReportsByAnEmptyLine) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cells.txt");
  CellDumpSink sink(path);
  Document one;
  one.pages.push_back({Placement{1, 1, "um", Normal, S10cpp}});
  auto contents = [&] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<unreadable>");
  };
  sink.Write(one);
  EXPECT_EQ(contents(), "1\t1\t1\t16\tum\n");  // each report is on disk at once, the sink still open
  sink.Write(one);
  EXPECT_EQ(contents(), "1\t1\t1\t16\tum\n\n1\t1\t1\t16\tum\n");
}

}  // namespace
}  // namespace rdprint
