/*
 * Pins down the five JSON field maps: how many entries each holds, and for chosen entries the key
 * in Strings and the column name, API name and type in the matching Objects entry. The title map
 * is keyed by dataset column, so its entries without a column share an empty key. The four other
 * maps are keyed by field name and leave both names in their entries empty.
 */
#include "slipengine/model/MapasJSON.h"

#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

TEST(MapasJSON, TamanhosDasCincoListas) {
  EXPECT_EQ(MapaTituloJSON().Count(), 58);
  EXPECT_EQ(MapaImpressaoJSON().Count(), 1);
  EXPECT_EQ(MapaCedenteJSON().Count(), 11);
  EXPECT_EQ(MapaContaJSON().Count(), 10);
  EXPECT_EQ(MapaConvenioJSON().Count(), 15);
}

TEST(MapasJSON, EntradasDoTitulo) {
  const TMapaJSON& m = MapaTituloJSON();
  const struct {
    int item;  // from 1, as the service's list counts
    const char* coluna;
    const char* campo;
    TJSONTipoCampo tipo;
  } casos[] = {
      {1, "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
      {14, "SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
      {23, "VALOR", "TituloValor", tpMoney},
      {26, "", "TituloCodDesconto", tpString},
      {28, "DESCONTO", "TituloValorDescontoTaxa", tpString},
      {34, "", "TituloValorJuros", tpString},
      {39, "DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
      {40, "", "TituloCodBaixaDevolucao", tpString},
      {58, "", "TituloTipoCobranca", tpString},
  };
  for (const auto& c : casos) {
    // Strings and Objects share one index, and the key equals the entry's own dataset column name.
    EXPECT_EQ(m.Strings(c.item - 1), c.coluna) << c.item;
    EXPECT_EQ(m.Objects(c.item - 1).NomeColunaDataSet(), c.coluna) << c.item;
    EXPECT_EQ(m.Objects(c.item - 1).NomeColunaAPI(), c.campo) << c.item;
    EXPECT_EQ(m.Objects(c.item - 1).TipoDoCampoJSON(), c.tipo) << c.item;
  }
  int semColuna = 0;
  // Counts entries whose key is empty, which are exactly those without a dataset column.
  for (int i = 0; i < m.Count(); ++i) semColuna += m.Strings(i).isEmpty();
  EXPECT_EQ(semColuna, 26);  // items 26, 29 to 34 and 40 to 58
}

TEST(MapasJSON, CampoSemColunaSoSeAchaPelaEntrada) {
  const TMapaJSON& m = MapaTituloJSON();
  // IndexOf searches keys, not API names, so a field whose key is empty cannot be found by its
  // name; VALOR, item 23, sits at index 22.
  EXPECT_EQ(m.IndexOf("TituloCodDesconto"), -1);
  EXPECT_EQ(m.IndexOf("VALOR"), 22);
}

TEST(MapasJSON, ListasPorCampo) {
  // The print map's single entry is keyed by its column name yet still carries an API name and an
  // integer type.
  EXPECT_EQ(MapaImpressaoJSON().Strings(0), "TIPO_IMPRESSAO_PLUGBOLETO");
  EXPECT_EQ(MapaImpressaoJSON().Objects(0).NomeColunaAPI(), "TipoImpressao");
  EXPECT_EQ(MapaImpressaoJSON().Objects(0).TipoDoCampoJSON(), tpInteger);

  const struct {
    const TMapaJSON& mapa;
    const char* item;
    int indice;
    TJSONTipoCampo tipo;
  } casos[] = {
      {MapaCedenteJSON(), "CedenteRazaoSocial", 0, tpString},
      {MapaCedenteJSON(), "CedenteEmail", 10, tpString},
      {MapaContaJSON(), "ContaValidacaoAtiva", 8, tpBoolean},
      {MapaContaJSON(), "ContaImpressaoAtualizada", 9, tpBoolean},
      {MapaConvenioJSON(), "Conta", 8, tpInteger},
      {MapaConvenioJSON(), "ConvenioDensidaDeRemessa", 9, tpInteger},
      {MapaConvenioJSON(), "ConvenioNossoNumeroBanco", 14, tpBoolean},
  };
  for (const auto& c : casos) {
    // Here the key is the field name itself, found at its zero-based place, and the entry carries
    // only the JSON type.
    EXPECT_EQ(c.mapa.IndexOf(c.item), c.indice) << c.item;
    const TDeDadosParaJSON& e = c.mapa.Objects(c.indice);
    EXPECT_EQ(e.TipoDoCampoJSON(), c.tipo) << c.item;
    EXPECT_TRUE(e.NomeColunaDataSet().isEmpty()) << c.item;
    EXPECT_TRUE(e.NomeColunaAPI().isEmpty()) << c.item;
  }
}

}  // namespace
}  // namespace talvo::slip
