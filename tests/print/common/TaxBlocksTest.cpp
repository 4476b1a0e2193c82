// The shared tax blocks on a page wide enough to hold every entry they place.
#include "print/common/TaxBlocks.h"

#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

class TaxBlocks : public ::testing::Test {
 protected:
  TaxBlocks() {
    rd.TamanhoQteLinhas = 100;
    rd.TamanhoQteColunas = 400;
    rd.Abrir();
  }
  const rdprint::Page& Pagina() {
    rd.Fechar();
    return sink.documents.at(0).pages.at(0);
  }
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  rdprint::TRDprint rd;
};

std::vector<TEntradaPauta> Entradas(int n) {
  std::vector<TEntradaPauta> e;
  for (int i = 1; i <= n; ++i) e.push_back({QString::number(100 + i), 10.0 + i});
  return e;
}

// Every text of the page but the block's two heading lines.
std::vector<std::tuple<int, int, QString>> EntradasImpressas(const rdprint::Page& page) {
  std::vector<std::tuple<int, int, QString>> textos;
  for (const rdprint::Placement& p : page)
    if (!p.text.startsWith("Pauta") && !p.text.startsWith("Produto"))
      textos.emplace_back(p.line, p.column, p.text.trimmed());
  return textos;
}

TEST_F(TaxBlocks, TheTaxPriceListHoldsTwelveEntriesAndDropsTheThirteenth) {
  ImprimePautaFiscal(Entradas(13), TPautaFiscal{}, rd, 75, 12);
  const auto textos = EntradasImpressas(Pagina());
  ASSERT_EQ(textos.size(), 24u);  // code and price of twelve
  EXPECT_EQ(textos.front(), std::make_tuple(77, 12, QString("101")));
  EXPECT_EQ(textos[1], std::make_tuple(77, 21, QString("11,00")));
  // The later entries on the next line, 24 columns apart; the twelfth is the last.
  EXPECT_EQ(textos[2], std::make_tuple(78, 36, QString("102")));
  EXPECT_EQ(textos[22], std::make_tuple(78, 12 + 24 * 11, QString("112")));
  for (const auto& t : textos) EXPECT_NE(std::get<2>(t), "113");
}

TEST_F(TaxBlocks, TheTaxPriceListPrintsNothingWithoutEntries) {
  ImprimePautaFiscal({}, TPautaFiscal{}, rd, 75, 12);
  EXPECT_TRUE(Pagina().empty());
}

}  // namespace
