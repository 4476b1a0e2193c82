// The canonical form through the zendolo family: the company-3 dispatch, the item limit, and each
// edition's positions.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

namespace {

using Principal = void (*)(rtl::TComponent*, rdprint::TRDprint*);

// Fixture for the zendolo family. Its Imprime turns the silent abort into a return value, so a
// test can check a run that ends normally and one that ends by rtl::EAbort in the same way; any
// other exception still reaches the test framework.
class Zendolo : public StandaloneFixture {
 protected:
  // True when the call ended with the silent abort.
  bool Imprime(std::initializer_list<int> chaves, Principal principal = talvo::ImprimeNotaAvulsaZendolo) {
    // The selection is set before the print routine is called, and the routine gets the fixture's
    // form and that form's RDprint.
    Seleciona(chaves);
    try {
      // Only rtl::EAbort is caught here, so a failed write or any other rtl::Exception still fails
      // the test.
      principal(&form, form.RDprint);
    } catch (const rtl::EAbort&) {
      // Returning instead of rethrowing lets the caller still inspect sink, the stored situations
      // and whether the report was left open after the abort.
      return true;
    }
    return false;
  }
};

TEST_F(Zendolo, HighestCompanyThreeHandsTheRunToTheCompanyThreeLayout) {
  Nota(102, 4568);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3 WHERE SEQUENCIAL_NOTA_SAIDA = 102");
  for (Principal principal :
       {talvo::ImprimeNotaAvulsaZendolo, talvo::ImprimeNotaAvulsaFendris, talvo::ImprimeNotaAvulsaVostrin}) {
    sink.documents.clear();
    // Each pass resets every invoice to 'I', so the three editions start from the same stored
    // state.
    Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
    EXPECT_TRUE(Imprime({101, 102}, principal));
    ASSERT_EQ(sink.documents.size(), 1u);
    // Joining the cells of both pages checks both numbers and their order at once: "004567" on
    // page 0 and "004568" on page 1, each padded to six digits.
    EXPECT_EQ(Texto(5, 100, 0) + Texto(5, 100, 1), "004567004568") << "quindar's number position";
    EXPECT_FALSE(form.RDprint->RelatorioAberto());
  }
}

// Here the invoices belong to companies 3 and 5, not company 3 alone. The run must end normally on
// zendolo's own form, with both invoices written back as 'I'.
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
  // The stored number 123 prints padded with zeros to six digits.
  EXPECT_EQ(Texto(4, 106), "000123");
  // Only bit 32 of the cell's style is tested, so other style bits on the same cell cannot change
  // the result.
  EXPECT_EQ(Estilos(4, 106) & 32, 32);
  // The nature ' 5101' prints with a point after its first digit.
  EXPECT_EQ(Texto(14, 58), "5.101");
  EXPECT_EQ(Texto(6, 108), "XX");
}

// Invoice 101 fills the area with 18 items and the observation, and is printed. Invoice 102 has 19
// items and is refused with the message and the abort.
TEST_F(Zendolo, EighteenItemsAndALongObservationFillTheAreaOneMoreIsRefused) {
  Nota(102, 4568);
  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Itens(101, 18);
  Itens(102, 19);
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(QString(134, 'O')));

  EXPECT_TRUE(Imprime({101, 102}));
  EXPECT_EQ(responder.Shown().back().text, "A nota possui mais itens que o permitido!");
  // 101 was written back before 102 was refused, so only 102 keeps 'A' and the sequence stays at
  // 4567.
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Situacao(102), "A");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
  // The single document holds the pages laid out before the refusal, which here means 101's.
  ASSERT_EQ(sink.documents.size(), 1u) << "the invoice written back comes out";
  EXPECT_EQ(Texto(52, 20), "XXXXXXXXXX");
  EXPECT_EQ(Texto(53, 20), QString(133, 'O'));
  EXPECT_EQ(Texto(54, 20), "O");
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

// The queued cancel answers the setup dialog. The run ends by abort before any invoice is written
// or any document reaches sink, and the report is left closed.
TEST_F(Zendolo, ACancelledSetupEndsTheRunWithNothingWritten) {
  responder.QueueResult(ui::mrCancel);
  EXPECT_TRUE(Imprime({101}));
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

// The same invoice on each form of the family.
struct Posicoes {
  // Used in failure messages and, through the naming lambda, as the instance name, so each value
  // must be unique and a valid test name.
  const char* edicao;
  Principal principal;
  // Expected cells as line, column and text; an empty text expects Texto to read nothing at that
  // position.
  std::vector<std::tuple<int, int, QString>> celulas;
};

// Zendolo's Imprime combined with one Posicoes value per instance.
class Formularios : public Zendolo, public ::testing::WithParamInterface<Posicoes> {};

TEST_P(Formularios, EachFormsPositions) {
  // The same data changes apply to every edition, so the cases differ only in where each edition
  // prints.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL, ESPECIE_VOLUMES = 'CAIXAS', "
      "OBSERVACOES_ADICIONAIS = 'DOCA 4'");
  Run("UPDATE TALVO_FIS.TRIBUTACAO_SAIDA SET IMPOSTO_DEBITADO = 0");
  // Every edition must end normally here, not by the silent abort.
  EXPECT_FALSE(Imprime({101}, GetParam().principal));
  for (const auto& [linha, coluna, texto] : GetParam().celulas)
    EXPECT_EQ(Texto(linha, coluna), texto) << GetParam().edicao << " " << linha << "/" << coluna;
}

// The same invoice lands at different places per edition, for example the number at 4/106, 1/127
// and 7/106. Vostrin leaves 78/97, 79/98 and 85/91 blank where zendolo fills them.
INSTANTIATE_TEST_SUITE_P(Family, Formularios,
                         ::testing::Values(Posicoes{"zendolo",
                                                    talvo::ImprimeNotaAvulsaZendolo,
                                                    {{4, 106, "004567"},
                                                     {18, 110, "12.345.678/0001-95"},
                                                     {18, 149, "15/03/2023"},
                                                     {23, 104, "110042"},
                                                     {26, 59, "               123-2"},
                                                     {29, 59, "              110,00"},
                                                     {35, 11, "  10101"},
                                                     {35, 20, "CONTRAFILE"},
                                                     {35, 145, "    100,00"},
                                                     {61, 23, "100,00"},
                                                     {64, 23, "10,00"},
                                                     {68, 12, "O PROPRIO"},
                                                     {68, 99, "2"},
                                                     {73, 28, "CAIXAS"},
                                                     {78, 97,
                                                      "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
                                                     {79, 12, "DOCA 4"},
                                                     {79, 98, "   5101"},
                                                     {85, 91, "A-0201.30.00"}}},
                                           Posicoes{"fendris",
                                                    talvo::ImprimeNotaAvulsaFendris,
                                                    {{1, 127, "004567"},
                                                     {6, 108, ""},
                                                     {11, 58, "5.101"},
                                                     {15, 110, "12.345.678/0001-95"},
                                                     {15, 149, "15/03/2023"},
                                                     {23, 59, "               123-2"},
                                                     {32, 20, "CONTRAFILE"},
                                                     {58, 23, "100,00"},
                                                     {65, 12, "O PROPRIO"},
                                                     {65, 102, "2"},
                                                     {70, 28, "CAIXAS"},
                                                     {76, 12, "DOCA 4"},
                                                     {76, 98, "   5101"},
                                                     {82, 91, "A-0201.30.00"}}},
                                           Posicoes{"vostrin",
                                                    talvo::ImprimeNotaAvulsaVostrin,
                                                    {{7, 106, "004567"},
                                                     {6, 108, ""},
                                                     {13, 58, "5.101"},
                                                     {17, 110, "12.345.678/0001-95"},
                                                     {27, 59, "               123-2"},
                                                     {34, 20, "CONTRAFILE"},
                                                     {60, 23, "0,00"},
                                                     {67, 12, " "},
                                                     {72, 45, "CAIXAS"},
                                                     {79, 12, "DOCA 4"},
                                                     {78, 97, ""},
                                                     {79, 98, ""},
                                                     {85, 91, ""}}}),
                         [](const auto& info) { return std::string(info.param.edicao); });

// On fendris the number cell carries style bit 8, which the test name calls expanded.
TEST_F(Zendolo, TheFendrisNumberPrintsExpanded) {
  EXPECT_FALSE(Imprime({101}, talvo::ImprimeNotaAvulsaFendris));
  EXPECT_EQ(Estilos(1, 127) & 8, 8);
}

}  // namespace

namespace {

// The canonical statements on zendolo's form: each case changes the fixture and reads cells back.
struct Caso {
  const char* nome;
  const char* sql;
  std::vector<std::tuple<int, int, QString>> celulas;
};

class Canonico : public Zendolo, public ::testing::WithParamInterface<Caso> {};

// Each case's SQL runs on top of the fixture before invoice 101 is printed, and the print must end
// without the abort.
TEST_P(Canonico, PrintsWhatTheCanonicalStatementsRead) {
  Run(GetParam().sql);
  EXPECT_FALSE(Imprime({101}));
  for (const auto& [linha, coluna, texto] : GetParam().celulas)
    EXPECT_EQ(Texto(linha, coluna), texto) << GetParam().nome << " " << linha << "/" << coluna;
}

// In FourTitles the new titles 302 to 305 fall due on 22/04 down to 19/04 (24 − i days). Sorted by
// current due date, 123-2 comes first, then 900-5 at column 85 and 900-3 at column 139; 900-2, the
// fifth, is not expected anywhere. Because IMPRESSAO_VENCIMENTO_FAT is 'O', row 28 shows the
// original dates. In RuralProperty, the city and state come from CIDADE reached through the
// property's CEP.
INSTANTIATE_TEST_SUITE_P(
    Zendolo, Canonico,
    ::testing::Values(
        Caso{"RuralProperty",
             "INSERT INTO TALVO_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (7, 'DOURADOS', 'MS');"
             "INSERT INTO TALVO_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79800-000', 7);"
             "INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, NUMERO, CEP, "
             "INSCRICAO_PRODUTOR) "
             "  VALUES (1, 'ESTRADA DO BOI', 'KM 9', '79800-000', 'PR-5544');"
             "UPDATE TALVO_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 1",
             {{21, 12, "ESTRADA DO BOI KM 9"},
              {21, 86, ""},
              {21, 120, "79800-000"},
              {23, 12, "DOURADOS"},
              {23, 97, "MS"},
              {23, 104, "PR-5544"}}},
        Caso{"DocumentFromTheEntity",
             "UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = 'METODO_C';"
             "UPDATE TALVO_VEN.ENTIDADE SET CPF_CNPJ = '98.765.432/0001-98' WHERE ID_ENTIDADE = 1",
             {{18, 110, "98.765.432/0001-98"}}},
        Caso{"FreightBySender", "UPDATE TALVO_MAT.NOTA_SAIDA SET TIPO_FRETE = 'C'", {{64, 23, "0,00"}, {68, 99, "1"}}},
        Caso{"UnitZeroPricesNothing",
             "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = '0'",
             {{35, 124, "    0,0000"}, {35, 99, "0"}}},
        Caso{
            "FourTitlesByCurrentDueDateWithTheOriginalDates",
            "UPDATE TALVO.CONFIG_TALVO SET IMPRESSAO_VENCIMENTO_FAT = 'O';"
            "UPDATE TALVO_FIN.TITULO_RECEBER SET DATA_VENCIMENTO_ORIGINAL = TO_DATE('2023-03-15', 'YYYY-MM-DD');"
            "WITH RECURSIVE n(i) AS (SELECT 2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
            "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
            "SEQUENCIAL_ESPECIE_TITULO, "
            "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR) SELECT 300 + i, '900-' || i, 1, TO_DATE('2023-04-24', "
            "'YYYY-MM-DD') - i, TO_DATE('2023-03-16', 'YYYY-MM-DD'), 10 "
            "FROM n;"
            "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
            "SELECT SEQUENCIAL_TITULO_RECEBER, 101 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 301",
            {{26, 59, "               123-2"},
             {28, 59, "          15/03/2023"},
             {26, 85, "               900-5"},
             {28, 85, "          16/03/2023"},
             {26, 139, "               900-3"}}}),
    [](const auto& info) { return std::string(info.param.nome); });

// One description of 181 characters fills four rows of 45 and drops the last character. The 16
// items from Itens bring the total to 20 rows, which is still accepted.
TEST_F(Zendolo, DescriptionsInFourRowsOfFortyFiveCountedAgainstTheLimit) {
  Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  Run(QString(
          "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO) "
          "VALUES (1, 101, '%1')")
          .arg(QString(90, 'A') + QString(90, 'B') + "C"));
  Itens(101, 16);
  EXPECT_FALSE(Imprime({101}));
  EXPECT_EQ(Texto(35, 20) + Texto(36, 20), QString(90, 'A'));
  EXPECT_EQ(Texto(37, 20) + Texto(38, 20), QString(90, 'B')) << "the 181st character is not printed";
  // The row after the four description rows holds the first item added by Itens.
  EXPECT_EQ(Texto(39, 20), "XXXXXXXXXX");

  Run("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO) "
      "VALUES (2, 101, 'ONE MORE')");  // 21 rows
  // The first print wrote 101 back, so it is reset to 'A' before the 21-row attempt.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
  // Twenty-one rows are refused by the abort, and 101 keeps 'A'.
  EXPECT_TRUE(Imprime({101}));
  EXPECT_EQ(Situacao(101), "A");
}

// Products 2 to 9 get classifications 'B' to 'I' with NCMs '022' to '029'. Only eight
// classifications print, four to a line, and the third line stays empty.
TEST_F(Zendolo, EightOfNineClassificationsFourPerLine) {
  Run("WITH RECURSIVE n(i) AS (SELECT 2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 9) "
      "INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) "
      "SELECT i, CHR(64 + i), '02' || i FROM n;"
      "WITH RECURSIVE n(i) AS (SELECT 2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 9) "
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ID_CLASSIFICACAO_FISCAL) "
      "SELECT i, 20000 + i, i FROM n;"
      "WITH RECURSIVE n(i) AS (SELECT 2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 9) "
      "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
      "CODIGO_PRODUTO, DESCRICAO) SELECT i, 101, 20000 + i, 'ITEM' FROM n");
  EXPECT_FALSE(Imprime({101}));
  int impressas = 0;
  // A printed classification always contains a dash, as in "A-0201.30.00", so counting cells with
  // '-' over the three lines by four columns counts those printed.
  for (int linha : {85, 86, 87})
    for (int coluna : {91, 107, 123, 139})
      if (Texto(linha, coluna).contains('-')) ++impressas;
  EXPECT_EQ(impressas, 8);
  EXPECT_EQ(Texto(87, 91), "");
}

// Invoice 102, of company 3 with ORIGEM 'P', is not printed and stays 'A'. Its company still sends
// the run to the form at 5/100, which ends by abort with only 101's page.
TEST_F(Zendolo, AnInvoiceNotKeyedByHandIsNotPrintedButItsCompanyDispatches) {
  Nota(102, 4568);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3, ORIGEM = 'P' WHERE SEQUENCIAL_NOTA_SAIDA = 102");
  EXPECT_TRUE(Imprime({101, 102}));
  ASSERT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(sink.documents[0].pages.size(), 1u);
  EXPECT_EQ(Texto(5, 100), "004567") << "on quindar's form";
  EXPECT_EQ(Situacao(102), "A");
}

}  // namespace
