// The item area that runs on over further pages, on an open report: when a page turns, where the totals
// are carried, and that a row never waits for a page it cannot fill.
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/ContinuationPage.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

class Paginas : public ::testing::Test {
 protected:
  Paginas() {
    rd.TamanhoQteColunas = 80;
    rd.Abrir();
  }
  // Rows of the given units and value; each row's line and page, as "page:line".
  std::vector<QString> Linhas(const std::vector<std::pair<int, double>>& linhas) {
    TPaginasContinuas paginas(
        rd, area, [this] { rd.Imp(30, 1, "ANULADA"); }, [this] { rd.Imp(1, 1, "CABECALHO"); });
    std::vector<QString> lugares;
    for (const auto& [unidades, valor] : linhas) {
      const int linha = paginas.Linha(unidades);
      rd.Imp(linha, 40, "LINHA");
      lugares.push_back(QStringLiteral("%1:%2").arg(paginas.Pagina()).arg(linha));
      paginas.Ocupa(unidades, unidades, valor);
    }
    rd.Fechar();
    return lugares;
  }
  QString Texto(std::size_t pagina, int linha, int coluna) const {
    for (const rdprint::Placement& p : sink.documents.at(0).pages.at(pagina))
      if (p.line == linha && p.column == coluna) return p.text;
    return {};
  }

  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  rdprint::TRDprint rd;
  TAreaContinua area{3, 10, 10, 1, {.ColunaSaida = 5, .ColunaEntrada = 5, .Saida = TTransportaQuando::Sempre}};
};

TEST_F(Paginas, AFullPageTurnsOnlyForARowThatFollows) {
  EXPECT_EQ(Linhas({{1, 1}, {1, 2}, {1, 3}}), (std::vector<QString>{"1:10", "1:11", "1:12"}));
  ASSERT_EQ(sink.documents.at(0).pages.size(), 1u);
  EXPECT_EQ(Texto(0, 30, 1), "");
}

TEST_F(Paginas, TheRowThatDoesNotFitGoesOnTheNextPageAfterTheTotalBroughtIn) {
  // A row of two units does not fit after two of one: the total goes out a line below the area.
  EXPECT_EQ(Linhas({{1, 1}, {1, 2}, {2, 4}, {1, 8}}), (std::vector<QString>{"1:10", "1:11", "2:11", "3:11"}));
  ASSERT_EQ(sink.documents.at(0).pages.size(), 3u);
  EXPECT_EQ(Texto(0, 13, 5), "A TRANSPORTAR....    3,00");
  EXPECT_EQ(Texto(0, 30, 1), "ANULADA");
  EXPECT_EQ(Texto(1, 1, 1), "CABECALHO");
  EXPECT_EQ(Texto(1, 10, 5), "DE TRANSPORTE ..... 3,00");
  EXPECT_EQ(Texto(1, 14, 5), "A TRANSPORTAR....    7,00");
  EXPECT_EQ(Texto(2, 10, 5), "DE TRANSPORTE ..... 7,00");
}

TEST_F(Paginas, ARowLargerThanAPageStillGoesOnAnEmptyOne) {
  EXPECT_EQ(Linhas({{1, 1}, {5, 1}, {1, 1}}), (std::vector<QString>{"1:10", "2:11", "3:11"}));
}

}  // namespace
