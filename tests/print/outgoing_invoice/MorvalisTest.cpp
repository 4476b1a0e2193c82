// Edition morvalis on the small invoice: its blocks at their positions, the installments along the
// lines, the CIF note and the thirteen item lines.
#include "FrameFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/outgoing_invoice/Fendris.h"

#include <gtest/gtest.h>

namespace talvo {
// Checks the morvalis print of the small invoice 501 from fendris.sql. Each test edits the
// script's rows, selects the invoice on the host form, calls ImprimeNotaSaidaMorvalis, and reads
// the captured page through Texto. EveryBlockAtItsPlace also fails on any placement at a position
// it does not list. The item area holds thirteen lines counting the CIF note; beyond that the call
// throws EAbort, captures no document and leaves the invoice in state A.
void ImprimeNotaSaidaMorvalis(host::TF_Nota_Faturada*& F_Nota_Faturada);
}

using namespace talvo;

namespace {

const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql";
// Four product rows, a ".", a description, a two-line body observation and one fiscal observation.
const char* const QuatroProdutos =
    "DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO BETWEEN 5 AND 9";

// Counts the placements on page 0 of document 0 whose line and column are not in esperadas. at()
// throws if nothing was captured, and a position listed twice does no harm.
int PlacementsOutside(const FrameFixture& f, const std::vector<std::pair<int, int>>& esperadas) {
  int n = 0;
  for (const rdprint::Placement& p : f.sink.documents.at(0).pages.at(0))
    n += std::find(esperadas.begin(), esperadas.end(), std::pair{p.line, p.column}) == esperadas.end();
  return n;
}

TEST(Morvalis, EveryBlockAtItsPlace) {
  FrameFixture f{Script};
  f.db.RunScript(QuatroProdutos);
  f.Seleciona({501});
  ImprimeNotaSaidaMorvalis(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  const rdprint::Document& d = f.sink.documents[0];
  EXPECT_EQ(d.lines, 66);
  EXPECT_EQ(d.columns, 160);
  EXPECT_EQ(d.lpp, rdprint::Seis);
  EXPECT_EQ(d.defaultPitch, rdprint::S20cpp);
  // Styles are bit flags, so each check masks one flag and ignores any others the cell carries.
  EXPECT_EQ(f.Estilos(0, 4, 128) & rdprint::Expandido, rdprint::Expandido);
  EXPECT_EQ(f.Estilos(0, 9, 1) & rdprint::Comp17, rdprint::Comp17);
  EXPECT_EQ(f.Estilos(0, 46, 79) & rdprint::Comp12, rdprint::Comp12);
  const std::vector<std::tuple<int, int, QString>> celulas = {
      {4, 96, "XX"},
      {4, 128, "000100"},
      {9, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
      {9, 52, "5.101"},
      {12, 1, "ACOUGUE BOM CORTE LTDA"},
      {12, 96, "12.345.678/0001-95"},
      {12, 138, "15/12/2026"},
      {14, 1, "RUA DAS FLORES 10"},
      {14, 83, "CENTRO"},
      {14, 111, "01001-000"},
      {14, 138, "16/12/2026"},
      {16, 1, "SAO PAULO"},
      {16, 68, "1133334444"},
      {16, 90, "SP"},
      {16, 96, "123456789"},
      // Five titles of 25 characters: four on line 18, ten columns apart, the fifth on line 19.
      {18, 1, "100-1  15/01/2027  300,00"},
      {18, 36, "100-2  15/02/2027  300,00"},
      {18, 71, "100-3  15/02/2027  300,00"},
      {18, 106, "100-4  15/02/2027  300,00"},
      {19, 1, "100-5  15/02/2027  312,50"},
      // Items from line 22.
      {22, 1, " 1234"},
      {22, 9, "PICANHA BOVINA RESFRIADA"},
      {22, 76, "A"},
      {22, 84, "000"},
      {22, 93, "KGS"},
      {22, 97, " 100,00"},
      {22, 108, "     15,00"},
      {22, 127, "  1.500,00"},
      {22, 145, "12,0"},
      {23, 1, " 2345"},
      {23, 9, "ALCATRA"},
      {23, 76, "B"},
      {23, 84, "000"},
      {23, 93, "KG"},
      {23, 97, "   1,00"},
      {23, 108, "     10,00"},
      {23, 127, "     10,00"},
      {23, 145, "12,0"},
      {24, 1, " 3456"},
      {24, 9, "MAMINHA"},
      {24, 76, "C"},
      {24, 84, "000"},
      {24, 93, "KG"},
      {24, 97, "   1,00"},
      {24, 108, "      8,00"},
      {24, 127, "      8,00"},
      {24, 145, "12,0"},
      {25, 1, " 4567"},
      {25, 9, "COSTELA"},
      {25, 76, "D"},
      {25, 84, "000"},
      {25, 93, "KG"},
      {25, 97, "   1,00"},
      {25, 108, "      5,00"},
      {25, 127, "      5,00"},
      {25, 145, "12,0"},
      {26, 9, "."},
      {27, 9, "LOTE 42"},
      {27, 135, "      7,50"},
      {28, 11, "Observacao um"},
      {29, 11, "linha dois"},
      {29, 135, "     25,00"},
      {30, 11, "ICMS CONFORME RICMS"},
      // Nine item lines leave a spare line before the CIF note.
      {32, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 12,50"},
      {41, 19, "1.500,00"},
      {41, 50, "180,00"},
      {41, 85, "0,00"},
      {41, 115, "0,00"},
      {41, 140, "1.500,00"},
      {43, 19, "12,50"},
      {43, 50, "0,00"},
      {43, 85, "0,00"},
      {43, 115, "0,00"},
      {43, 140, "1.512,50"},
      {46, 2, "TRANSPORTES RAPIDO"},
      {46, 73, "C"},
      {46, 79, "ABC1D23"},
      {46, 105, "98765432000110"},
      {48, 2, "AV BRASIL 500"},
      {48, 70, "CAMPINAS"},
      {48, 97, "SP"},
      {48, 105, "987654321"},
      {50, 11, "3"},
      {50, 20, "CAIXAS"},
      {50, 51, "BOI BOM"},
      {50, 105, "510,50"},
      {50, 138, "500,00"},
      {51, 23, "Pedido No. - 9001"},
  };
  std::vector<std::pair<int, int>> lugares;
  // Each cell must read exactly its text, and its position is recorded for the stray check below.
  for (const auto& [linha, coluna, texto] : celulas) {
    EXPECT_EQ(f.Texto(0, linha, coluna), texto) << linha << "/" << coluna;
    lugares.push_back({linha, coluna});
  }
  // No ICMS summary, tax price list, NCM list or anything else anywhere on the page.
  EXPECT_EQ(PlacementsOutside(f, lugares), 0);
}

TEST(Morvalis, ThirteenItemLinesCountingTheCifNote) {
  struct Caso {
    int linhas;
    double frete;
    bool imprime;
  };
  // 12 lines and no freight take no note; the note makes 13; 13 lines and the note make 14.
  const Caso casos[] = {{12, 0, true}, {12, 12.5, true}, {13, 0, true}, {13, 12.5, false}, {14, 0, false}};
  for (const Caso& caso : casos) {
    FrameFixture g{Script};
    // Every existing row is deleted, so the item area holds only the description rows inserted
    // below, plus the CIF note when FRETE is above 0.
    g.db.RunScript(QString("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO; UPDATE TALVO_MAT.NOTA_SAIDA SET FRETE = %1")
                       .arg(caso.frete));
    for (int i = 0; i < caso.linhas; ++i)
      g.db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO,"
                             " SEQUENCIAL_NOTA_SAIDA, DESCRICAO) VALUES (%1, 501, 'LINHA %1')")
                         .arg(100 + i));
    g.Seleciona({501});
    if (!caso.imprime) {
      // Over thirteen lines the call throws EAbort after its message and captures nothing.
      EXPECT_THROW(ImprimeNotaSaidaMorvalis(g.form), rtl::EAbort) << caso.linhas << "/" << caso.frete;
      ASSERT_FALSE(g.responder.Shown().empty());
      EXPECT_EQ(g.responder.Shown().back().text, "A nota possui mais itens que o permitido!");
      EXPECT_TRUE(g.sink.documents.empty());
      EXPECT_EQ(g.db.Value("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501").toString(),
                "A");
      continue;
    }
    ImprimeNotaSaidaMorvalis(g.form);
    ASSERT_EQ(g.sink.documents.size(), 1u) << caso.linhas;
    const int ultima = 21 + caso.linhas;
    EXPECT_EQ(g.Texto(0, ultima, 9), QString("LINHA %1").arg(100 + caso.linhas - 1));
    // No spare line at 12: the note follows the observations' line at once.
    EXPECT_EQ(g.Texto(0, ultima + 1, 11).startsWith("VENDA SOB. CLAUSULA CIF."), caso.frete > 0) << caso.linhas;
  }
}

TEST(Morvalis, ForeignCustomerAndSuframa) {
  FrameFixture f{Script};
  f.db.RunScript(QString(QuatroProdutos) + "; UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'E', VALIDA_SUFRAMA = 1");
  f.Seleciona({501});
  ImprimeNotaSaidaMorvalis(f.form);
  EXPECT_EQ(f.Texto(0, 12, 96), "00.000.000/0000-00");
  EXPECT_EQ(f.Texto(0, 16, 96), "ISENTO");
  // With a valid SUFRAMA benefit no product row prints its rate.
  for (int linha = 22; linha <= 25; ++linha) EXPECT_EQ(f.Texto(0, linha, 145), "") << linha;
}

}  // namespace
