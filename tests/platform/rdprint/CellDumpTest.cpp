#include "platform/rdprint/CellDump.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace rdprint {
namespace {

Document TwoPages() {
  Document document;
  document.pages.push_back({Placement{3, 10, "NOTA FISCAL", Negrito | Expandido, S10cpp, "cabecalho.titulo"},
                            Placement{1, 2, "a\tb\\c\nd", Normal, S10cpp}});
  document.pages.push_back({Placement{70, 1, "São Paulo", Comp17, S17cpp, "municipio.nome"}});
  return document;
}

// The cell's name after the text, an empty field for a text placed outside a cell.
TEST(CellDump, OnePlacementALineWithEscapedTextAndItsCell) {
  EXPECT_EQ(CellDump(TwoPages()),
            "1\t3\t10\t9\tNOTA FISCAL\tcabecalho.titulo\n"
            "1\t1\t2\t16\ta\\tb\\\\c\\nd\t\n"
            "2\t70\t1\t64\tSão Paulo\tmunicipio.nome\n");
}

TEST(CellDump, BytesAreTheTextAsUtf8) {
  Document mixed = TwoPages();
  // Escapes inside a text that is not ASCII, a character outside the first plane, an empty text.
  mixed.pages[1].push_back(Placement{71, 1, "Açougue\t\U0001F402\\", Normal, S10cpp, "produto.descricao"});
  mixed.pages[1].push_back(Placement{72, 1, "", Normal, S10cpp});
  for (const Document& document : {TwoPages(), mixed, Document{}})
    EXPECT_EQ(CellDumpUtf8(document), CellDump(document).toUtf8());
}

// A report of many pages is dumped a few pages a part, pages numbered as in the whole dump, empty pages
// (in the middle and at the end) included; the parts end with an empty one.
TEST(CellDump, PartsJoinToTheWholeDumpWithoutHoldingIt) {
  Document many;
  for (int p = 0; p < 2000; ++p) {
    many.pages.emplace_back();
    if (p % 7 == 3 || p == 1999) continue;
    for (int line = 1; line <= 20; ++line)
      many.pages.back().push_back(Placement{line, 5, p % 2 ? "Preço unitário" : "TOTAL DA NOTA", Normal, S10cpp});
  }
  ASSERT_GT(CellDump(many).toUtf8().size(), 4 * 64 * 1024);
  const Document two = TwoPages(), none;
  for (const Document* document : std::initializer_list<const Document*>{&two, &many, &none}) {
    const rtl::TOutputFile::Parts next = CellDumpParts(*document);
    QList<QByteArray> parts;
    for (QByteArray part = next(); !part.isEmpty(); part = next()) parts << part;
    EXPECT_EQ(parts.join(), CellDump(*document).toUtf8());
    for (qsizetype i = 0; i < parts.size(); ++i) {
      EXPECT_LT(parts[i].size(), 80 * 1024);
      if (i + 1 < parts.size()) {
        EXPECT_GE(parts[i].size(), 64 * 1024);
      }
    }
    EXPECT_EQ(parts.size() > 1, document == &many);
  }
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
  EXPECT_EQ(contents(), "1\t1\t1\t16\tum\t\n");  // each report is on disk at once, the sink still open
  sink.Write(one);
  EXPECT_EQ(contents(), "1\t1\t1\t16\tum\t\n\n1\t1\t1\t16\tum\t\n");
}

}  // namespace
}  // namespace rdprint
