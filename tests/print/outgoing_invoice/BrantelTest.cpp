// Editions brantel and brantelcp and brantel's second company: the billing type's port, the series
// refused before anything is laid out, the continuation pages at their boundaries, the company-6
// dispatch, and the printed state written for every invoice, preview included.
#include "FrameFixture.h"
#include "PageCells.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/outgoing_invoice/Brantel.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Each test builds its own FrameFixture from this script, so the writes one test makes never reach
// the next.
const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/brantel.sql";
using Rotina = void (*)(host::TF_Nota_Faturada*&);

// Product rows of 10,00 each (even keys) after the fixture's one, up to `linhas` rows on the invoice.
void Itens(FrameFixture& f, int nota, int linhas) {
  // Rows start at 2 because the fixture's own row counts as row 1: asking for 15 rows on invoice
  // 601 adds keys 60104 to 60130, fourteen rows of 10,00, all even so an odd key can be slipped
  // between two of them.
  for (int k = 2; k <= linhas; ++k)
    f.db.RunScript(QStringLiteral("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, "
                                  "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, TOTAL_ITEM) "
                                  "VALUES (%1, %2, 1, 'ITEM %3', 1, 10)")
                       .arg(nota * 100 + 2 * k)
                       .arg(nota)
                       .arg(k));
}

// Prints the selection with the host's list standing on `corrente`.
void Imprime(FrameFixture& f, Rotina rotina, std::initializer_list<int> notas, int corrente = 601) {
  // The host's list is walked to the row of `corrente` before the selection is made and the
  // routine runs, because the edition picks its form by the row the list stands on; if no row
  // matches, the list stops at Eof.
  f.form->Q_Nota_Fiscal->Open();
  while (!f.form->Q_Nota_Fiscal->Eof() &&
         f.form->Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger() != corrente)
    f.form->Q_Nota_Fiscal->Next();
  f.Seleciona(notas);
  rotina(f.form);
}

// Returns state and series as "A/-" for an untouched invoice with no series, or "I/1" for one
// printed under series 1.
QString Situacao(FrameFixture& f, int nota) {
  return f.db
      .Value(QStringLiteral("SELECT SITUACAO || '/' || COALESCE(SERIE, '-') FROM TALVO_MAT.NOTA_SAIDA "
                            "WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                 .arg(nota))
      .toString();
}

// Page count of one recorded document; at() throws if fewer documents were recorded, which
// surfaces as a test error rather than a wrong count.
std::size_t Paginas(const FrameFixture& f, std::size_t documento = 0) {
  return f.sink.documents.at(documento).pages.size();
}

// Only species NS with category 99 gives type 4 and NA with 150 gives type 5; every other pair,
// including the crossed ones and lowercase "ns", falls to type 3, so the species match is
// case-sensitive.
TEST(Brantel, TheBillingTypeComesFromTheSpeciesAndTheOrderCategory) {
  const struct {
    const char* especie;
    const char* categoria;
    int tipo;
  } casos[] = {{"NS", "99", 4}, {"NA", "150", 5}, {"NS", "150", 3}, {"NA", "99", 3}, {"NF", "1", 3}, {"ns", "99", 3}};
  for (const auto& c : casos)
    EXPECT_EQ(saida::TipoFaturamento(c.especie, c.categoria), c.tipo) << c.especie << c.categoria;
}

// NS with category 99 is billing type 4, whose port in the script is LPT2; the report goes there
// directly at 166 columns.
TEST(Brantel, EachInvoiceGoesToThePortOfItsBillingTypeStraightWithoutTheSpooler) {
  FrameFixture f{Script};
  f.db.RunScript(
      "UPDATE TALVO_MAT.NOTA_SAIDA SET ESPECIE = 'NS', SEQUENCIAL_CATEGORIA_PEDIDO = 99 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 601");
  Imprime(f, ImprimeNotaSaidaBrantel, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.form->RDprint->PortaComunicacao, "LPT2");
  EXPECT_FALSE(f.form->RDprint->UsaGerenciadorImpr);
  EXPECT_EQ(f.sink.documents[0].columns, 166);
}

// NA with 150 is type 5, which the script gives no port: one message is shown, nothing is
// recorded, the report never opens, and the invoice stays "A/-".
TEST(Brantel, ABillingTypeWithoutAPortIsRefusedBeforeItsReportOpens) {
  FrameFixture f{Script};
  f.db.RunScript(
      "UPDATE TALVO_MAT.NOTA_SAIDA SET ESPECIE = 'NA', SEQUENCIAL_CATEGORIA_PEDIDO = 150 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 601");
  EXPECT_THROW(Imprime(f, ImprimeNotaSaidaBrantel, {601}), rtl::EAbort);
  ASSERT_EQ(f.responder.Shown().size(), 1u);
  EXPECT_EQ(f.responder.Shown()[0].text,
            QString::fromUtf8("Não há cadastro de porta para impressão para o tipo de faturamento."));
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
  EXPECT_EQ(Situacao(f, 601), "A/-");
}

// Both editions are run, each on a fresh fixture, and each must stop at the missing series before
// any document is recorded or state written.
TEST(Brantel, ACompanyWithoutSeriesIsRefusedBeforeAnythingIsLaidOut) {
  for (Rotina rotina : {ImprimeNotaSaidaBrantel, ImprimeNotaSaidaBrantelCP}) {
    FrameFixture f{Script};
    f.db.RunScript("UPDATE TALVO_VEN.PARAMETROS SET SERIE = NULL WHERE CODIGO_EMPRESA = 1");
    EXPECT_THROW(Imprime(f, rotina, {601}), rtl::EAbort);
    ASSERT_EQ(f.responder.Shown().size(), 1u);
    EXPECT_EQ(f.responder.Shown()[0].text,
              QString::fromUtf8("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                "Faturamento, para a empresa 1."));
    EXPECT_TRUE(f.sink.documents.empty());
    EXPECT_EQ(Situacao(f, 601), "A/-");
  }
}

// The invoice is already marked printed and the run is only a preview, yet it still gets number
// 42, series 1 and the order's print date.
TEST(Brantel, EveryInvoiceIsMarkedWithItsSeriesAlsoInPreviewAndWhenPrintedBefore) {
  FrameFixture f{Script};
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 601");
  f.form->RDprint->OpcoesPreview.Preview = true;
  Imprime(f, ImprimeNotaSaidaBrantel, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(0, 4, 144), "000042");
  EXPECT_EQ(Situacao(f, 601), "I/1");
  EXPECT_FALSE(f.db.Value("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isNull());
  EXPECT_EQ(f.db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 601").toInt(), 42);
}

TEST(Brantel, AnInvoiceOfOnePageAsItsFormHoldsIt) {
  FrameFixture f{Script};
  Imprime(f, ImprimeNotaSaidaBrantel, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  ASSERT_EQ(Paginas(f), 1u);
  // Texts in the form's own pitch of 20 characters per inch carry it.
  const int e = rdprint::Expandido, c17 = rdprint::Comp17, p = rdprint::Comp20;
  const std::vector<PageCell> esperadas = Ordenadas({
      {4, 106, "XX", p},
      {4, 144, "000042", e},
      {9, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", c17},
      {9, 49, "5.101", p},
      {12, 2, "ACOUGUE BOM CORTE LTDA", p},
      {12, 104, "12.345.678/0001-95", p},
      {12, 148, "15/12/2026", p},
      {14, 4, "RUA DAS FLORES 10", p},
      {14, 90, "CENTRO", p},
      {14, 124, "01001-000", p},
      {14, 148, "16/12/2026", p},
      {16, 4, "SAO PAULO", p},
      {16, 66, "1133334444", p},
      {16, 95, "SP", p},
      {16, 106, "123456789", p},
      {20, 2, "   1234", p},
      {20, 12, "PICANHA BOVINA", p},
      {20, 58, " 100,00", p},
      {20, 70, "A", p},
      {20, 75, "000", p},
      {20, 81, "KG", p},
      {20, 87, "    010", p},
      {20, 100, "      1,50", p},
      {20, 120, "    150,00", p},
      {20, 136, "12,0", p},
      {21, 2, "NCM: 02013000", p},
      {39, 12, "150,00", p},
      {39, 44, "18,00", p},
      {39, 80, "0,00", p},
      {39, 110, "0,00", p},
      {39, 138, "150,00", p},
      {41, 12, "0,00", p},
      {41, 44, "0,00", p},
      {41, 80, "0,00", p},
      {41, 110, "0,00", p},
      {41, 138, "150,00", p},
      {44, 99, "C", p},
      {48, 12, "3", p},
      {48, 20, "CAIXAS", p},
      {48, 50, "BOI BOM", p},
      {48, 116, "110,00", p},
      {48, 142, "100,00", p},
      {49, 30, "Pedido No. - 9001", p},
      {50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota", p},
      {51, 2, "   5101", p},
      {51, 11, "      150,00", p},
      {51, 24, "ICMS NORMAL           ", p},
      {51, 49, "       18,00", p},
      {51, 66, "12,00", p},
      {57, 2, "A-02013000", p},
      {61, 30, "Cliente: ACOUGUE BOM CORTE LTDA", p},
      {61, 95, "Valor Total: 150,00", p},
      {62, 144, "000042", e},
  });
  // The whole page is compared, so one extra or missing cell fails the test, not only a changed
  // one.
  EXPECT_EQ(CelulasDaPagina(f, 0, 0), esperadas);
}

// The rows a page holds, at N and N + 1, and a second page that ends exactly on its last row.
TEST(Brantel, ContinuationPagesAtTheirBoundaries) {
  // Brantel's first page holds 14 rows and each later page 13 (27 rows fill two pages, 28 need
  // three); brantelcp holds 13 and then 12.
  const struct {
    Rotina rotina;
    int linhas;
    std::size_t paginas;
    int transportar;  // the carried-out line of the first page, 0 for none
  } casos[] = {
      {ImprimeNotaSaidaBrantel, 14, 1, 0},    {ImprimeNotaSaidaBrantel, 15, 2, 34},
      {ImprimeNotaSaidaBrantel, 27, 2, 34},   {ImprimeNotaSaidaBrantel, 28, 3, 34},
      {ImprimeNotaSaidaBrantelCP, 13, 1, 0},  {ImprimeNotaSaidaBrantelCP, 14, 2, 38},
      {ImprimeNotaSaidaBrantelCP, 25, 2, 38}, {ImprimeNotaSaidaBrantelCP, 26, 3, 38},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    FrameFixture f{Script};
    Itens(f, 601, c.linhas);
    Imprime(f, c.rotina, {601});
    ASSERT_EQ(f.sink.documents.size(), 1u);
    ASSERT_EQ(Paginas(f), c.paginas);
    const bool cp = c.rotina == ImprimeNotaSaidaBrantelCP;
    const int rotulo = cp ? 52 : 56, base = cp ? 24 : 19, colunaRotulo = 2;
    // A single page carries neither the "Folha" label nor the authorisation text.
    if (c.paginas == 1) {
      EXPECT_EQ(f.Texto(0, rotulo, colunaRotulo), "");
      EXPECT_EQ(f.Texto(0, cp ? 39 : 36, 88), "");
      continue;
    }
    EXPECT_TRUE(f.Texto(0, c.transportar, 28).startsWith("A TRANSPORTAR....    "))
        << f.Texto(0, c.transportar, 28).toStdString();
    // The page count is padded to two digits: 2 pages give "02".
    const QString folhas = QStringLiteral("%1").arg(c.paginas, 2, 10, QChar('0'));
    EXPECT_EQ(f.Texto(0, rotulo, 2), "Folha 01 / " + folhas + " - Continua...");
    // On a page that continues, the totals box holds asterisks where the value would be.
    EXPECT_EQ(f.Texto(0, cp ? 42 : 39, 12), "******");
    EXPECT_TRUE(f.Texto(0, base + 1, 10, 1).startsWith("DE TRANSPORTE .....  "))
        << f.Texto(0, base + 1, 10, 1).toStdString();
    // The last page: the authorisation and its label without the suffix, no voided boxes.
    const std::size_t ultima = c.paginas - 1;
    EXPECT_EQ(f.Texto(0, cp ? 39 : 36, 88, ultima), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    EXPECT_EQ(f.Texto(0, cp ? 42 : 39, 12, ultima), "150,00");
  }
}

TEST(Brantel, TheCarriedTotalsOfAPageAndTheRowsOfTheNext) {
  FrameFixture f{Script};
  Itens(f, 601, 15);
  Imprime(f, ImprimeNotaSaidaBrantel, {601});
  ASSERT_EQ(Paginas(f), 2u);
  // Rows 1 to 14 on lines 20 to 33: 150,00 and thirteen of 10,00.
  EXPECT_EQ(f.Texto(0, 33, 12, 0), "ITEM 14");
  EXPECT_EQ(f.Texto(0, 34, 28, 0), "A TRANSPORTAR....    280,00");
  EXPECT_EQ(f.Texto(0, 20, 10, 1), "DE TRANSPORTE .....  280,00");
  EXPECT_EQ(f.Texto(0, 21, 12, 1), "ITEM 15");
  EXPECT_EQ(f.Texto(0, 22, 2, 1), "NCM: 02013000");
  // The last page's label drops the " - Continua..." suffix.
  EXPECT_EQ(f.Texto(0, 56, 2, 1), "Folha 02 / 02");
  // The invoice number is repeated at the head of every page.
  EXPECT_EQ(f.Texto(0, 4, 144, 1), "000042");
  EXPECT_EQ(f.Texto(0, 61, 30, 0), "Cliente: ACOUGUE BOM CORTE LTDA");
}

// With the list on invoice 602 the second company's routine prints both invoices through the
// spooler, after the host's print dialog answered OK, and the call still ends in EAbort once both
// are printed and marked.
TEST(Brantel, ItsSecondCompanyTakesTheWholeCallWhenTheListStandsOnIt) {
  FrameFixture f{Script};
  f.responder.QueueResult(ui::mrOk);  // the host form's print dialog
  EXPECT_THROW(Imprime(f, ImprimeNotaSaidaBrantel, {601, 602}, 602), rtl::EAbort);
  ASSERT_EQ(f.sink.documents.size(), 2u);
  for (std::size_t d = 0; d < 2; ++d) {
    // Both documents use the second company's layout: the code at column 108 and the name at
    // column 5.
    EXPECT_EQ(f.Texto(d, 4, 108), "XX");
    EXPECT_EQ(f.Texto(d, 12, 5), "ACOUGUE BOM CORTE LTDA");
  }
  EXPECT_EQ(f.Texto(0, 4, 144), "000042");
  EXPECT_EQ(f.Texto(1, 4, 144), "000043");
  EXPECT_TRUE(f.form->RDprint->UsaGerenciadorImpr);
  EXPECT_EQ(Situacao(f, 601), "I/1");
  EXPECT_EQ(Situacao(f, 602), "I/2");
}

// With the list on 601 the second invoice keeps brantel's own layout: the code at 106 and the name
// at 2.
TEST(Brantel, ListStandingOnAnotherCompanyKeepsBrantelsForm) {
  FrameFixture f{Script};
  Imprime(f, ImprimeNotaSaidaBrantel, {601, 602}, 601);
  ASSERT_EQ(f.sink.documents.size(), 2u);
  EXPECT_EQ(f.Texto(1, 4, 106), "XX");
  EXPECT_EQ(f.Texto(1, 12, 2), "ACOUGUE BOM CORTE LTDA");
}

// Cancelling the host's print dialog ends the call before any document is recorded or any state is
// written.
TEST(BrantelQuimica, ACancelledPrintDialogPrintsAndWritesNothing) {
  FrameFixture f{Script};
  f.responder.QueueResult(ui::mrCancel);
  EXPECT_THROW(Imprime(f, ImprimeNotaSaidaBrantel, {602}, 602), rtl::EAbort);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(Situacao(f, 602), "A/-");
}

TEST(BrantelQuimica, ProductRowsWithIpiAndTheDueDatesInOrder) {
  FrameFixture f{Script};
  f.responder.QueueResult(ui::mrOk);
  // The call ends in EAbort after printing, as the second company's route does in every test here.
  EXPECT_THROW(Imprime(f, ImprimeNotaSaidaBrantel, {602}, 602), rtl::EAbort);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(0, 20, 6), "   1234");
  EXPECT_EQ(f.Texto(0, 20, 22), "PICANHA BOVINA");
  EXPECT_EQ(f.Texto(0, 20, 135), "12");
  // The IPI rate, at column 142, and its value, at 150, follow the item's ICMS rate.
  EXPECT_EQ(f.Texto(0, 20, 142), "5");
  EXPECT_EQ(f.Texto(0, 20, 150), "7,50");
  EXPECT_EQ(f.Texto(0, 56, 5), "Data Vencimento: 15/01/2027 / 15/02/2027");
}

// Seal-number rows are not counted: fifteen rows and a seal row between them stay on one page.
TEST(BrantelQuimica, SealRowsAreSkippedAndNotCounted) {
  FrameFixture f{Script};
  Itens(f, 602, 15);
  // Key 60209 falls between ITEM 4 (60208) and ITEM 5 (60210), and ITEM 5 still sits on the line
  // right after ITEM 4.
  f.db.RunScript(
      "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
      "DESCRICAO, TOTAL_ITEM) VALUES (60209, 602, 'NUMERO DO LACRE..........:  .', 0)");
  f.responder.QueueResult(ui::mrOk);
  EXPECT_THROW(Imprime(f, ImprimeNotaSaidaBrantel, {602}, 602), rtl::EAbort);
  ASSERT_EQ(Paginas(f), 1u);
  EXPECT_EQ(f.Texto(0, 23, 22), "ITEM 4");
  EXPECT_EQ(f.Texto(0, 24, 22), "ITEM 5");
  EXPECT_EQ(f.Texto(0, 34, 22), "ITEM 15");
}

}  // namespace

namespace {

// The reference value 100 kg x 2,00 is 50,00 above the item's total; half of it is the base, 12% of
// that the ICMS. Each value keeps its own columns: the spaces before the ICMS never cover the base.
TEST(Brantel, TheTaxPriceListReducesTheBaseByTheIcmsGroup) {
  FrameFixture f{Script};
  f.db.RunScript(
      "INSERT INTO TALVO_VEN.ITEM_PRECO VALUES (7, 1, 2);"
      "UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1;"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "ALIQUOTA, REDUCAO) VALUES (1, 3, 1, 12, 50)");
  Imprime(f, ImprimeNotaSaidaBrantel, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  // The heading opens the tax price list block, which takes the place of the ICMS summary's line
  // in this layout.
  EXPECT_EQ(f.Texto(0, 52, 2), "Pauta Fiscal:   Produto   Base Calculo   ICMS");
  EXPECT_EQ(f.Texto(0, 53, 16), "   1234");
  // Base 25,00 is half of the 50,00 difference; 12% of it is the 3,00 of ICMS at column 43.
  EXPECT_EQ(f.Texto(0, 53, 35), "25,00");
  EXPECT_EQ(f.Texto(0, 53, 43), "3,00");
  // One product gives one entry, so the next line is empty.
  EXPECT_EQ(f.Texto(0, 54, 16), "");
}

// A customer without a state: the contract, the order's observation in slices of 73 (three in brantel,
// the rest not printed) and the exchange rate; no ICMS summary.
TEST(Brantel, ACustomerWithoutAStateGetsTheExportBlock) {
  FrameFixture f{Script};
  // Three full slices of 73 characters and a fourth of one character, which must not appear on the
  // page.
  const QString observacao = QString(73, 'A') + QString(73, 'B') + QString(73, 'C') + "D";
  f.db.RunScript(
      "UPDATE TALVO_FIN.CLIENTE SET UF = NULL;"
      "UPDATE TALVO_VEN.PEDIDO SET NUMERO_CONTRATO = 'CT-77', OBSERVACAO_NOTA = '" +
      observacao +
      "' WHERE SEQUENCIAL_PEDIDO = 201;"
      "INSERT INTO TALVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR');"
      "INSERT INTO TALVO_VEN.ORDEM_VENDA VALUES (1, 2);"
      "INSERT INTO TALVO_VEN.INVOICE VALUES (1, 1);"
      "INSERT INTO TALVO_VEN.CONTAINER (SEQUENCIAL_CONTAINER, SEQUENCIAL_PEDIDO, ID_CONTAINER, ID_INVOICE, "
      "VALOR_TAXA_CAMBIO) VALUES (1, 201, 1, 1, 5.1234);"
      "INSERT INTO TALVO_VEN.CONTAINER_PRODUTO VALUES (1, 1)");
  Imprime(f, ImprimeNotaSaidaBrantel, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(0, 49, 60), "CT-77");
  EXPECT_EQ(f.Texto(0, 50, 2), QString(73, 'A'));
  EXPECT_EQ(f.Texto(0, 51, 2), QString(73, 'B'));
  EXPECT_EQ(f.Texto(0, 52, 2), QString(73, 'C'));
  // The container's rate 5.1234 is shown with three decimals as 5,123.
  EXPECT_EQ(f.Texto(0, 53, 2), "COTACAO DOLAR R$5,123");
  EXPECT_EQ(f.Texto(0, 59, 2), "A-02013000");
}

// Category 99 has to exist for the species-NS rule to apply; the price row would otherwise yield a
// tax price list.
TEST(BrantelCP, TheNewRegistrationAndAddressReplaceTheTaxPriceListOnSpeciesNSOfCategory99) {
  FrameFixture f{Script};
  f.db.RunScript(
      "INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (99, 'AMOSTRA');"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET ESPECIE = 'NS', SEQUENCIAL_CATEGORIA_PEDIDO = 99 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 601;"
      "INSERT INTO TALVO_VEN.ITEM_PRECO VALUES (7, 1, 2)");
  Imprime(f, ImprimeNotaSaidaBrantelCP, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(0, 53, 2), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(f.Texto(0, 55, 2), QString::fromUtf8("NOVA INSCRIÇÃO ESTADUAL: "));
  EXPECT_EQ(f.Texto(0, 56, 2), QString::fromUtf8("NOVO ENDEREÇO: "));
  // The new address label is printed with nothing after it.
  EXPECT_EQ(f.Texto(0, 56, 16), "");
  EXPECT_EQ(f.Texto(0, 63, 115), "Total: 150,00");
  // NS with category 99 is type 4 here too, so the port is LPT2.
  EXPECT_EQ(f.form->RDprint->PortaComunicacao, "LPT2");
}

// Group items under the special regime only reach the customers under it.
TEST(BrantelQuimica, TheFiscalObservationsFollowTheCustomersRegime) {
  for (int regime : {0, 1}) {
    SCOPED_TRACE(regime);
    FrameFixture f{Script};
    f.db.RunScript(
        QStringLiteral("UPDATE TALVO_FIN.CLIENTE SET REGIME_RICMS_DECRETO_49113 = %1;").arg(regime) +
        "UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1;"
        "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
        "OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (1, 3, 1, 'GERAL', 0), (1, 3, 1, 'DECRETO', 1)");
    f.responder.QueueResult(ui::mrOk);
    EXPECT_THROW(Imprime(f, ImprimeNotaSaidaBrantel, {602}, 602), rtl::EAbort);
    ASSERT_EQ(f.sink.documents.size(), 1u);
    // The two observation lines are sorted because the test does not fix which of them prints
    // first; under regime 0 the decree's observation is left out, so one line stays empty.
    QStringList linhas = {f.Texto(0, 36, 3), f.Texto(0, 37, 3)};
    linhas.sort();
    EXPECT_EQ(linhas, regime ? QStringList({"DECRETO", "GERAL"}) : QStringList({"", "GERAL"}));
  }
}

}  // namespace
