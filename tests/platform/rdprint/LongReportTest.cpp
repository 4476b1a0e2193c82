// A report of many pages keeps its earlier pages in a scratch file while it is open: they come back in
// their order to every output and to a mark taken back, and a file that cannot be made fails clearly
// without losing a page.
#include "ReportFixture.h"
#include "tests/EnvironmentSetting.h"

#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Escp.h"
#include "platform/rdprint/PageStore.h"
#include "platform/rdprint/PreviewWindow.h"
#include "platform/rdprint/TextGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"

#include <QTemporaryFile>

namespace rdprint {
namespace {

// Keeps the one report it receives as it was handed over.
class Keeps : public Sink {
 public:
  void Write(const Document& document) override { kept.push_back(document); }
  std::vector<Document> kept;
};

class LongReport : public ReportFixture {
 protected:
  // Places the texts of page `n` on the open report.
  void PlacePage(int n) {
    rd.Imp(1 + n % 60, 1 + n % 70, QString("página %1").arg(n));
    const TRDprint::TNomeDaCelula name(rd, QString("itens.linha%1").arg(n));
    rd.ImpF(2, 3, QString("São Paulo %1").arg(n), Negrito | Comp17);
  }
  static void ExpectPage(const Page& page, int n) {
    ASSERT_EQ(page.size(), 2u) << "page " << n;
    EXPECT_EQ(page[0].line, 1 + n % 60);
    EXPECT_EQ(page[0].column, 1 + n % 70);
    EXPECT_EQ(page[0].text, QString("página %1").arg(n));
    EXPECT_TRUE(page[0].cell.isEmpty());
    EXPECT_EQ(page[1].text, QString("São Paulo %1").arg(n));
    EXPECT_EQ(page[1].styles, Negrito | Comp17);
    EXPECT_EQ(page[1].cell, QString("itens.linha%1").arg(n));
  }
  // Closes the open report into `keeps` and returns it.
  const Document& CloseKept() {
    redirect.reset();
    redirect.emplace(keeps);
    EXPECT_TRUE(rd.Fechar());
    EXPECT_EQ(keeps.kept.size(), 1u);
    return keeps.kept.front();
  }

  Keeps keeps;
};

TEST_F(LongReport, ClosesWithEveryPageInOrderForEveryOutput) {
  constexpr int kPages = 200;
  rd.TamanhoQteLinhas = 66;
  rd.Abrir();
  for (int n = 0; n < kPages; ++n) {
    if (n > 0) rd.NovaPagina();
    PlacePage(n);
    if (n == 3) rd.Imp(90, 1, "past the page");
  }
  const Document& document = CloseKept();
  ASSERT_TRUE(document.stored);
  EXPECT_GT(document.stored->Count(), 0u);
  ASSERT_EQ(document.PageCount(), std::size_t(kPages));
  for (int n = 0; n < kPages; ++n) {
    Page page = document.PageAt(n);
    if (n == 3) {
      ASSERT_EQ(page.size(), 3u);
      EXPECT_EQ(page.back().text, "past the page");
      page.pop_back();
    }
    ExpectPage(page, n);
  }
  // A page past its lines on a stored page makes every page taller, as it does in memory.
  EXPECT_EQ(document.LinesSpanned(), 90);

  Document loaded = document;
  loaded.Load();
  EXPECT_FALSE(loaded.stored);
  ASSERT_EQ(loaded.pages.size(), std::size_t(kPages));
  EXPECT_EQ(CellDumpUtf8(document), CellDumpUtf8(loaded));
  EXPECT_EQ(TextGrid(document), TextGrid(loaded));
  EXPECT_EQ(EscpBytes(document), EscpBytes(loaded));
  ui::EnsureQApplication();
  for (std::size_t page : {std::size_t(0), std::size_t(kPages - 1)})
    EXPECT_EQ(PageImage(document, page, 30), PageImage(loaded, page, 30));
}

TEST_F(LongReport, AMarkOnAStoredPageTakesBackEverythingAfterIt) {
  rd.Abrir();
  for (int n = 0; n < 5; ++n) {
    if (n > 0) rd.NovaPagina();
    PlacePage(n);
  }
  rd.Imp(40, 1, "before the mark");
  const TRDprint::TMarca mark = rd.Marca();
  rd.Imp(41, 1, "taken back");
  for (int n = 5; n < 60; ++n) {
    rd.NovaPagina();
    PlacePage(n);
  }
  rd.VoltaA(mark);
  const TRDprint::TMarca now = rd.Marca();
  EXPECT_EQ(now.Pagina, 4u);
  EXPECT_EQ(now.Textos, 3u);
  EXPECT_EQ(now.Paginas, 5u);
  rd.Imp(41, 1, "after the mark");
  rd.NovaPagina();
  PlacePage(5);
  const Document& document = CloseKept();
  ASSERT_EQ(document.PageCount(), 6u);
  for (int n = 0; n < 4; ++n) ExpectPage(document.PageAt(n), n);
  Page four = document.PageAt(4);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[2].text, "before the mark");
  EXPECT_EQ(four[3].text, "after the mark");
  four.resize(2);
  ExpectPage(four, 4);
  ExpectPage(document.PageAt(5), 5);
}

TEST_F(LongReport, AScratchFileThatCannotBeMadeFailsTheNewPageAndLosesNoPage) {
  rd.Abrir();
  PlacePage(0);
  int pages = 1;
  QString message;
  {
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const EnvironmentSetting temporary("TMPDIR", notAFolder.fileName().toLocal8Bit());
    try {
      for (; pages < 1000; ++pages) {
        rd.NovaPagina();
        PlacePage(pages);
      }
    } catch (const rtl::Exception& e) {
      message = e.Message();
    }
  }
  EXPECT_TRUE(message.startsWith("cannot create the temporary file of a report's pages: ")) << message.toStdString();
  ASSERT_LT(pages, 1000);
  EXPECT_TRUE(rd.RelatorioAberto());
  EXPECT_EQ(rd.Marca().Paginas, std::size_t(pages));
  // With room again the report goes on where it stood.
  rd.NovaPagina();
  PlacePage(pages);
  const Document& document = CloseKept();
  ASSERT_EQ(document.PageCount(), std::size_t(pages + 1));
  for (int n = 0; n <= pages; ++n) ExpectPage(document.PageAt(n), n);
}

// Whoever keeps the reports it receives (tests, the recording sink) reads them from `pages` alone.
TEST_F(LongReport, TheRecordingSinkKeepsEveryPageInMemory) {
  rd.Abrir();
  for (int n = 0; n < 40; ++n) {
    if (n > 0) rd.NovaPagina();
    PlacePage(n);
  }
  rd.Fechar();
  EXPECT_FALSE(Closed().stored);
  ASSERT_EQ(Closed().pages.size(), 40u);
  for (int n = 0; n < 40; ++n) ExpectPage(Closed().pages[n], n);
}

}  // namespace
}  // namespace rdprint
