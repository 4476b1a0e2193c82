// The canonical form through the zendolo family: the company-3 dispatch, the item limit, and each
// edition's positions.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

namespace {

using Principal = void (*)(rtl::TComponent*, rdprint::TRDprint*);

class Zendolo : public StandaloneFixture {
 protected:
  // True when the call ended with the silent abort.
  bool Imprime(std::initializer_list<int> chaves, Principal principal = talvo::ImprimeNotaAvulsaZendolo) {
    Seleciona(chaves);
    try {
      principal(&form, form.RDprint);
    } catch (const rtl::EAbort&) {
      return true;
    }
    return false;
  }
};

TEST_F(Zendolo, HighestCompanyThreeHandsTheRunToTheCompanyThreeLayout) {
  Nota(102, 4568);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3 WHERE SEQUENCIAL_NOTA_SAIDA = 102");
  for (Principal principal : {talvo::ImprimeNotaAvulsaZendolo, talvo::ImprimeNotaAvulsaFendris,
                              talvo::ImprimeNotaAvulsaVostrin}) {
    sink.documents.clear();
    Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
    EXPECT_TRUE(Imprime({101, 102}, principal));
    ASSERT_EQ(sink.documents.size(), 1u);
    EXPECT_EQ(Texto(5, 100, 0) + Texto(5, 100, 1), "004567004568") << "quindar's number position";
    EXPECT_FALSE(form.RDprint->RelatorioAberto());
  }
}

TEST_F(Zendolo, CompaniesThreeAndFivePrintOnTheEditionsOwnForm) {
  Nota(102, 4568);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3 WHERE SEQUENCIAL_NOTA_SAIDA = 101;"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 5 WHERE SEQUENCIAL_NOTA_SAIDA = 102");
  EXPECT_FALSE(Imprime({101, 102}));
  ASSERT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(Texto(4, 106, 0) + Texto(4, 106, 1), "004567004568");
  EXPECT_EQ(Situacao(101) + Situacao(102), "II");
}

TEST_F(Zendolo, TheNumberInTwelveCpiAndTheNatureWithItsPoint) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 123");
  EXPECT_FALSE(Imprime({101}));
  EXPECT_EQ(Texto(4, 106), "000123");
  EXPECT_EQ(Estilos(4, 106) & 32, 32);
  EXPECT_EQ(Texto(14, 58), "5.101");
  EXPECT_EQ(Texto(6, 108), "XX");
}

TEST_F(Zendolo, EighteenItemsAndALongObservationFillTheAreaOneMoreIsRefused) {
  Nota(102, 4568);
  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Itens(101, 18);
  Itens(102, 19);
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(QString(134, 'O')));

  EXPECT_TRUE(Imprime({101, 102}));
  EXPECT_EQ(responder.Shown().back().text, "A nota possui mais itens que o permitido!");
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Situacao(102), "A");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
  ASSERT_EQ(sink.documents.size(), 1u) << "the invoice written back comes out";
  EXPECT_EQ(Texto(52, 20), "XXXXXXXXXX");
  EXPECT_EQ(Texto(53, 20), QString(133, 'O'));
  EXPECT_EQ(Texto(54, 20), "O");
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

TEST_F(Zendolo, ACancelledSetupEndsTheRunWithNothingWritten) {
  responder.QueueResult(ui::mrCancel);
  EXPECT_TRUE(Imprime({101}));
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

// The same invoice on each form of the family.
struct Posicoes {
  const char* edicao;
  Principal principal;
  std::vector<std::tuple<int, int, QString>> celulas;
};

class Formularios : public Zendolo, public ::testing::WithParamInterface<Posicoes> {};

TEST_P(Formularios, EachFormsPositions) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL, ESPECIE_VOLUMES = 'CAIXAS', "
      "OBSERVACOES_ADICIONAIS = 'DOCA 4'");
  Run("UPDATE TALVO_FIS.TRIBUTACAO_SAIDA SET IMPOSTO_DEBITADO = 0");
  EXPECT_FALSE(Imprime({101}, GetParam().principal));
  for (const auto& [linha, coluna, texto] : GetParam().celulas)
    EXPECT_EQ(Texto(linha, coluna), texto) << GetParam().edicao << " " << linha << "/" << coluna;
}

INSTANTIATE_TEST_SUITE_P(
    Family, Formularios,
    ::testing::Values(
        Posicoes{"zendolo",
                 talvo::ImprimeNotaAvulsaZendolo,
                 {{4, 106, "004567"}, {18, 110, "12.345.678/0001-95"}, {18, 149, "15/03/2023"}, {23, 104, "110042"},
                  {26, 59, "               123-2"}, {29, 59, "              110,00"}, {35, 11, "  10101"},
                  {35, 20, "CONTRAFILE"}, {35, 145, "    100,00"}, {61, 23, "100,00"}, {64, 23, "10,00"},
                  {68, 12, "O PROPRIO"}, {68, 99, "2"}, {73, 28, "CAIXAS"}, {78, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
                  {79, 12, "DOCA 4"}, {79, 98, "   5101"}, {85, 91, "A-0201.30.00"}}},
        Posicoes{"fendris",
                 talvo::ImprimeNotaAvulsaFendris,
                 {{1, 127, "004567"}, {6, 108, ""}, {11, 58, "5.101"}, {15, 110, "12.345.678/0001-95"},
                  {15, 149, "15/03/2023"}, {23, 59, "               123-2"}, {32, 20, "CONTRAFILE"},
                  {58, 23, "100,00"}, {65, 12, "O PROPRIO"}, {65, 102, "2"}, {70, 28, "CAIXAS"}, {76, 12, "DOCA 4"},
                  {76, 98, "   5101"}, {82, 91, "A-0201.30.00"}}},
        Posicoes{"vostrin",
                 talvo::ImprimeNotaAvulsaVostrin,
                 {{7, 106, "004567"}, {6, 108, ""}, {13, 58, "5.101"}, {17, 110, "12.345.678/0001-95"},
                  {27, 59, "               123-2"}, {34, 20, "CONTRAFILE"}, {60, 23, "0,00"}, {67, 12, " "},
                  {72, 45, "CAIXAS"}, {79, 12, "DOCA 4"}, {78, 97, ""}, {79, 98, ""}, {85, 91, ""}}}),
    [](const auto& info) { return std::string(info.param.edicao); });

TEST_F(Zendolo, TheFendrisNumberPrintsExpanded) {
  EXPECT_FALSE(Imprime({101}, talvo::ImprimeNotaAvulsaFendris));
  EXPECT_EQ(Estilos(1, 127) & 8, 8);
}

}  // namespace
