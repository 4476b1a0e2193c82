// Edition quelbra: whole pages on the host's geometry, every invoice of the call on one report after one
// dialog, the discount block and the observations by the item count, the IPI columns, the lower block by
// the freight base, the branch-of-activity texts and the companies 6 and 60, preview and cancel.
#include "FrameFixture.h"
#include "PageCells.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/outgoing_invoice/Quelbra.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

using namespace talvo;

namespace {

// SQL script that each FrameFixture is built from. The per-case tests below build a fresh fixture
// from it for every case, so each case starts from the same data.
const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/quelbra.sql";
// Short names for the print styles used in the expected cells: expanded for the invoice number, 17
// and 12 cpi for single fields. Everything else uses P, the 20 cpi style.
constexpr int Exp = rdprint::Expandido, C17 = rdprint::Comp17, C12 = rdprint::Comp12;

// Writes an editions ini into a temporary folder and points TALVO_EDITION_SETTINGS at it, then
// gives the tests helpers to read database values, count dialogs, rebuild invoice 702's rows and
// cut a page down to a range of lines.
class Quelbra : public ::testing::Test {
 protected:
  // Members are built before this body runs, so `pasta` and the FrameFixture already exist when
  // the ini is written. The RazaoSocialResponsavelIcms value is the name printed in the
  // "RESPONSAVEL PELO ICMS" line of the transport-service cases.
  Quelbra() {
    const QString ini = pasta.filePath("edicoes.ini");
    QFile arquivo(ini);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write("[quelbra]\nRazaoSocialResponsavelIcms=TRANSPORTES QUELBRA LTDA\n");
    arquivo.close();
    qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
  }
  // Clears the variable so the edition settings of this suite do not reach tests that run after
  // it.
  ~Quelbra() override { qunsetenv("TALVO_EDITION_SETTINGS"); }

  // First column of the first row of `sql`, read through the fixture's database.
  QVariant Valor(const QString& sql) { return f.db.Value(sql); }
  // The stored situation of an invoice by its key. The tests expect "A" while it is unprinted and
  // "I" after a real print.
  QString Situacao(int chave) {
    return Valor(QString("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(chave))
        .toString();
  }
  // Each shown dialog of the given kind adds 1, since the bool comparison converts to 0 or 1.
  int Mostrados(ui::DialogKind tipo) {
    int n = 0;
    for (const ui::DialogRequest& r : f.responder.Shown()) n += r.kind == tipo;
    return n;
  }
  // Invoice 702 with `linhas` rows of 1,00 each.
  void Itens(int linhas) {
    // Deletes first so the invoice ends with exactly `linhas` rows. Keys run from 100, so row k
    // (from 1) is "LINHA 99+k": with 3 rows the keys are 100, 101 and 102. Linha(k) relies on
    // this.
    f.db.RunScript("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 702");
    for (int i = 0; i < linhas; ++i)
      f.db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO,"
                             " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, TOTAL_ITEM)"
                             " VALUES (%1, 702, 2, 'LINHA %1', 1, 1)")
                         .arg(100 + i));
  }
  // The cells of a page from a line on.
  std::vector<PageCell> Desde(int linha, std::size_t pagina = 0) {
    // Always reads document 0. Callers must leave only the current print in the sink.
    std::vector<PageCell> celulas;
    for (const PageCell& c : CelulasDaPagina(f, 0, pagina))
      if (c.linha >= linha) celulas.push_back(c);
    return celulas;
  }
  std::vector<PageCell> Entre(int de, int ate, std::size_t pagina = 0) {
    std::vector<PageCell> celulas;
    for (const PageCell& c : CelulasDaPagina(f, 0, pagina))
      if (c.linha >= de && c.linha <= ate) celulas.push_back(c);
    return celulas;
  }

  // Declared before `fixture`, so it is created first and destroyed last. The ini file therefore
  // exists for the fixture's whole life.
  QTemporaryDir pasta;
  // Held through a pointer so the per-case tests can destroy it with reset() and build one
  // FrameFixture per case. After that reset, `f` refers to a destroyed object and those tests use
  // their local `g`.
  std::unique_ptr<FrameFixture> fixture = std::make_unique<FrameFixture>(Script);
  FrameFixture& f = *fixture;
};

// The header, the item rows and the totals of invoice 701 without the lower block.
std::vector<PageCell> CorpoDe701() {
  // A local copy of the 20 cpi style, so this function can come before the namespace-level P. The
  // whole-page test appends its lower block to this list with Com.
  const int P = rdprint::Comp20;
  return {
      {7, 148, "000100", Exp},
      {8, 105, "XX", P},
      {14, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO", C17},
      {14, 48, "5101", P},
      {17, 5, "ACOUGUE BOM CORTE LTDA", P},
      {17, 115, "12.345.678/0001-95", P},
      {17, 150, "15/12/2026", P},
      {19, 5, "RUA DAS FLORES 10", P},
      {19, 85, "CENTRO", P},
      {19, 128, "01001-000", P},
      {19, 150, "16/12/2026", P},
      {21, 5, "SAO PAULO", P},
      {21, 70, "1133334444", P},
      {21, 98, "SP", P},
      {21, 120, "110042490114", P},
      {24, 9, "ESTA NF ACOMPANHA SELO FISCAL N. SF-123", P},
      {26, 65, "NCM", P},
      {28, 5, "   1234", P},
      {28, 15, "PICANHA BOVINA RESFRIADA EM PECAS INTEIR", P},
      {28, 60, "02013000", P},
      {28, 77, "      90,000", P},
      {28, 92, "000", P},
      {28, 97, "KGS", P},
      {28, 105, "    010", P},
      {28, 121, "     10,00", P},
      {28, 147, "    900,00", P},
      {28, 159, "12,00", P},
      {29, 5, "   2345", P},
      {29, 15, "ALCATRA", P},
      {29, 77, "      10,000", P},
      {29, 92, "000", P},
      {29, 97, "KG", P},
      {29, 105, "    001", P},
      {29, 121, "     10,00", P},
      {29, 147, "    100,00", P},
      {29, 159, "12,00", P},
      // Two rows and 5% off: the discount block from line 35, the observations from 39.
      {35, 121, "SUBTOTAL.........: ", P},
      {35, 147, "  1.000,00", P},
      {36, 121, "DESCONTO (5,00%) :", P},
      {36, 147, "     50,00", P},
      {37, 147, "................. ", P},
      {38, 121, "VALOR TOTAL......: ", P},
      {38, 147, "    970,00", P},
      {39, 9, "MERCADORIA DESTINADA AO CONSUMO HUMANO", P},
      {40, 9, "ICMS CONFORME RICMS", P},
      {43, 45, "ENTREGAR PELA MANHA", P},
      {45, 26, "1.000,00", P},
      {45, 60, "120,00", P},
      {45, 85, "0,00", P},
      {45, 120, "0,00", P},
      {45, 148, "1.000,00", P},
      {47, 26, "0,00", P},
      {47, 60, "0,00", P},
      {47, 85, "0,00", P},
      {47, 120, "0,00", P},
      {47, 148, "970,00", P},
      // The carrier's document as stored: it has no digit to cut.
      {50, 9, "TRANSPORTES RAPIDO", P},
      {50, 94, "C", P},
      {50, 103, "ABC1D23", C12},
      {50, 138, "A COMBINAR", P},
      {52, 9, "AV BRASIL 500", P},
      {52, 79, "SAO JOSE DOS CAMPOS", P},
      {52, 124, "SP", P},
      {52, 138, "987654321", P},
      // A blank species is "DIVERSOS"; the net weight summed over the items.
      {54, 20, "3", P},
      {54, 34, "DIVERSOS", P},
      {54, 130, "110,500", P},
      {54, 152, "100,000", P},
      {68, 107, "000100", Exp},
  };
}

// Concatenates and sorts, so expected pages can be built from pieces in any order and still
// compare equal to the sorted output of CelulasDaPagina.
std::vector<PageCell> Com(std::vector<PageCell> a, const std::vector<PageCell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return Ordenadas(a);
}

// Style shared by the helpers and tests below.
constexpr int P = rdprint::Comp20;

// One document on a 72-line, 170-column page with a 20 cpi default pitch. Its single page is
// compared cell by cell, so a missing or extra text anywhere fails. Invoice 701 then gets number
// 100, series 1/NF and situation "I". One print dialog is shown and no printer setup.
TEST_F(Quelbra, PrintsTheWholeFormOnTheHostsPageAndWritesTheInvoiceBack) {
  f.Seleciona({701});
  ImprimeNotaSaidaQuelbra(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  const rdprint::Document& d = f.sink.documents[0];
  EXPECT_EQ(d.lines, 72);
  EXPECT_EQ(d.columns, 170);
  EXPECT_EQ(d.defaultPitch, rdprint::S20cpp);
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_EQ(CelulasDaPagina(f, 0, 0),
            Com(CorpoDe701(), {
                                  // The company prints its freight: it leaves the summary's rows for a line of its own.
                                  {57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota", P},
                                  {58, 10, "   5101", P},
                                  {58, 19, "      980,00", P},
                                  {58, 32, "ICMS NORMAL DE SAIDA  ", P},
                                  {58, 57, "      117,60", P},
                                  {58, 74, "12,00", P},
                                  {59, 10, "Base Cálculo FRETE:", P},
                                  {59, 30, "    20,00", P},
                                  {59, 42, "Valor ICMS Frete:", P},
                                  {59, 58, "     2,40", P},
                                  {59, 67, " Aliq:", P},
                                  {59, 74, "12,00", P},
                                  {60, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.", P},
                                  {61, 10, "Pedido No. - 9001", P},
                                  {61, 33, " - 7", P},
                                  {61, 38, " - 04/12/2026", P},
                              }));
  EXPECT_EQ(Situacao(701), "I");
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 701").toInt(), 100);
  EXPECT_EQ(
      Valor("SELECT SERIE || '/' || ESPECIE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 701").toString(),
      "1/NF");
  // The script leaves the company's sequence at 99, as the preview case shows. Printing one
  // invoice takes 100 and stores it.
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").toInt(), 100);
  EXPECT_EQ(Mostrados(ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(Mostrados(ui::DialogKind::PrinterSetup), 0);
}

// One dialog and one document hold all three invoices, one page each, numbered in selection order.
// The sequence ends at 102.
TEST_F(Quelbra, ThreeInvoicesAreOneReportOfThreePagesAfterOneDialog) {
  f.Seleciona({701, 702, 703});
  ImprimeNotaSaidaQuelbra(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  ASSERT_EQ(f.sink.documents[0].pages.size(), 3u);
  EXPECT_EQ(Mostrados(ui::DialogKind::PrintDialog), 1);
  for (int pagina = 0; pagina < 3; ++pagina) {
    // "000" prefixed to 100, 101 and 102 gives "000100", "000101" and "000102". Each is checked at
    // both number positions, the top at (7, 148) and the bottom at (68, 107).
    const QString numero = QString("000%1").arg(100 + pagina);
    EXPECT_EQ(f.Texto(0, 7, 148, pagina), numero);
    EXPECT_EQ(f.Texto(0, 68, 107, pagina), numero);
  }
  for (int chave : {701, 702, 703}) EXPECT_EQ(Situacao(chave), "I");
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").toInt(), 102);
}

// The print dialog is still shown for an empty selection, but no document comes out and the report
// is not left open.
TEST_F(Quelbra, AnEmptySelectionAsksForThePrinterAndOutputsNothing) {
  f.Seleciona({});
  ImprimeNotaSaidaQuelbra(f.form);
  EXPECT_EQ(Mostrados(ui::DialogKind::PrintDialog), 1);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_FALSE(f.form->RDprint->RelatorioAberto());
}

// The queued mrCancel answers the next dialog, so the first call prints nothing and the situation
// stays "A". The second call runs as a preview: a page with number 000100 is produced, but the
// invoice's number stays null and the sequence stays at 99.
TEST_F(Quelbra, ACancelledDialogPrintsAndWritesNothingAndAPreviewWritesNoState) {
  f.Seleciona({701});
  f.responder.QueueResult(ui::mrCancel);
  ImprimeNotaSaidaQuelbra(f.form);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(Situacao(701), "A");

  f.form->RDprint->OpcoesPreview.Preview = true;
  ImprimeNotaSaidaQuelbra(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.Texto(0, 7, 148), "000100");
  EXPECT_EQ(Situacao(701), "A");
  EXPECT_TRUE(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 701").isNull());
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").toInt(), 99);
}

// Row k of invoice 702's n rows, on line 27 + k.
std::vector<PageCell> Linha(int k) {
  const int l = 27 + k;
  return {{l, 5, "   2345", P},       {l, 15, QString("LINHA %1").arg(99 + k), P},
          {l, 77, "        ,000", P}, {l, 105, "    001", P},
          {l, 121, "      0,00", P},  {l, 147, "      1,00", P},
          {l, 159, "0,00", P}};
}

TEST_F(Quelbra, TheDiscountBlockAndTheObservationsMoveWithTheItemCount) {
  struct Caso {
    int itens;
    bool desconto;
    int bloco;        // first line of the discount block; 0: none
    int observacoes;  // line of the body observation
  };
  const Caso casos[] = {
      {5, true, 35, 39},  {9, true, 35, 39},  {9, false, 0, 39},  {10, false, 0, 38}, {10, true, 38, 41},
      {11, true, 36, 39}, {12, true, 36, 39}, {12, false, 0, 39}, {13, true, 37, 41}, {13, false, 0, 41},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.itens << " rows, discount " << caso.desconto);
    // Every case prints into the same sink, and Entre reads document 0. Clearing the sink keeps
    // each comparison on this case's page.
    f.sink.documents.clear();
    Itens(caso.itens);
    // A discount of 10 gives "DESCONTO (10,00%)"; 0 gives no block. OBSERVACOES_CORPO is set so
    // the observation line can be located.
    f.db.RunScript(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET DESCONTO_PROMOCIONAL = %1, OBSERVACOES_CORPO = 'CORPO'"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = 702")
                       .arg(caso.desconto ? 10 : 0));
    f.Seleciona({702});
    ImprimeNotaSaidaQuelbra(f.form);
    std::vector<PageCell> esperadas = {{26, 65, "NCM", P}};
    for (int k = 1; k <= caso.itens; ++k) esperadas = Com(esperadas, Linha(k));
    if (caso.bloco)
      esperadas = Com(esperadas, {{caso.bloco, 121, "SUBTOTAL.........: ", P},
                                  {caso.bloco, 147, "    100,00", P},
                                  {caso.bloco + 1, 121, "DESCONTO (10,00%) :", P},
                                  {caso.bloco + 1, 147, "     10,00", P},
                                  {caso.bloco + 2, 147, "................. ", P},
                                  {caso.bloco + 3, 121, "VALOR TOTAL......: ", P},
                                  {caso.bloco + 3, 147, "    100,00", P}});
    esperadas =
        Com(esperadas, {{caso.observacoes, 9, "CORPO", P}, {caso.observacoes + 1, 9, "ICMS CONFORME RICMS", P}});
    EXPECT_EQ(Entre(25, 44), Ordenadas(esperadas));
  }
}

// With IPI printing on, the item columns move left: quantity from 77 to 70, unit price from 121 to
// 103, total from 147 to 127 and rate from 159 to 142. The IPI rate and value are added at 148 and
// 154 (5% of 900,00 is 45,00). In the tax boxes, column 120 moves to 116.
TEST_F(Quelbra, TheIpiSwitchMovesTheItemColumnsAndTheTaxBoxes) {
  f.db.RunScript("UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_IPI_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
  f.Seleciona({701});
  ImprimeNotaSaidaQuelbra(f.form);
  EXPECT_EQ(Entre(28, 29), Ordenadas({
                               {28, 5, "   1234", P},       {28, 15, "PICANHA BOVINA RESFRIADA EM PECAS INTEIR", P},
                               {28, 60, "02013000", P},     {28, 70, "      90,000", P},
                               {28, 86, "000", P},          {28, 92, "KGS", P},
                               {28, 95, "    010", P},      {28, 103, "     10,00", P},
                               {28, 127, "    900,00", P},  {28, 142, "12,00", P},
                               {28, 148, "5,00", P},        {28, 154, "   45,00", P},
                               {29, 5, "   2345", P},       {29, 15, "ALCATRA", P},
                               {29, 70, "      10,000", P}, {29, 86, "000", P},
                               {29, 92, "KG", P},           {29, 95, "    001", P},
                               {29, 103, "     10,00", P},  {29, 127, "    100,00", P},
                               {29, 142, "12,00", P},       {29, 148, "0,00", P},
                               {29, 154, "    0,00", P},
                           }));
  EXPECT_EQ(Entre(45, 47), Ordenadas({{45, 26, "1.000,00", P},
                                      {45, 60, "120,00", P},
                                      {45, 85, "0,00", P},
                                      {45, 116, "0,00", P},
                                      {45, 148, "1.000,00", P},
                                      {47, 26, "0,00", P},
                                      {47, 60, "0,00", P},
                                      {47, 85, "0,00", P},
                                      {47, 116, "0,00", P},
                                      {47, 148, "970,00", P}}));
}

// The host leaves Q_Parametros open on company 6. The printed "XX" mark and fiscal stamp text show
// that the company-1 parameters were read instead.
TEST_F(Quelbra, TheFirstInvoiceReadsTheParametersOfTheSessionsCompanyNotThoseTheHostLeftOpen) {
  // The host's parameters stand on company 6, which uses no fiscal stamp and prints no invoice-type mark.
  f.form->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(6);
  f.form->Q_Parametros->Open();
  f.Seleciona({701});
  ImprimeNotaSaidaQuelbra(f.form);
  EXPECT_EQ(f.Texto(0, 8, 105), "XX");
  EXPECT_EQ(f.Texto(0, 24, 9), "ESTA NF ACOMPANHA SELO FISCAL N. SF-123");
}

const QString Titulo = "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota";
const QString Canhoto = "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.";

// The order's line on a line.
std::vector<PageCell> Pedido(int linha, const QString& numero = "9001") {
  // 9001 is invoice 701's order. The three cells sit at columns 10, 33 and 38.
  return {{linha, 10, "Pedido No. - " + numero, P}, {linha, 33, " - 7", P}, {linha, 38, " - 04/12/2026", P}};
}
// The freight line of the summary: base, ICMS and rate, each after its label.
std::vector<PageCell> Frete(int linha, const QString& valor, const QString& icms, const QString& aliquota) {
  return {{linha, 10, "Base Cálculo FRETE:", P},
          {linha, 30, valor, P},
          {linha, 42, "Valor ICMS Frete:", P},
          {linha, 58, icms, P},
          {linha, 67, " Aliq:", P},
          {linha, 74, aliquota, P}};
}
// One summary row under the title, with the operation code 5101 and a fixed 12,00 rate.
std::vector<PageCell> Resumo(int linha, const QString& base, const QString& icms) {
  return {{linha, 10, "   5101", P},
          {linha, 19, base, P},
          {linha, 32, "ICMS NORMAL DE SAIDA  ", P},
          {linha, 57, icms, P},
          {linha, 74, "12,00", P}};
}

TEST_F(Quelbra, TheLowerBlockFollowsTheFreightBase) {
  const PageCell numero{68, 107, "000100", Exp};
  struct Caso {
    const char* nome;
    const char* ajuste;  // run on the fixture
    std::vector<PageCell> desde55;
  };
  // A base of 50% prints the transport-service text. In another state it adds a base of 10,00 (50%
  // of 20,00) and an ICMS of 1,20 (12% of that), which pushes the stub and order lines down two
  // lines. Freight 'F' leaves a blank line instead. With freight printing off, the summary
  // appears. CATEGORIA_SEROSA adds the freight line, and CALCULA_ICMS_SOBRE_FRETE lowers the
  // product base from 1.000,00 to 980,00 and its ICMS from 120,00 to 117,60.
  const std::vector<Caso> casos = {
      {"transport service, one state", "UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 50",
       Com({{57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)", P},
            {58, 10, "VALOR DA PRESTACAO R$               20,00", P},
            {59, 10, "RESPONSAVEL PELO ICMS - TRANSPORTES QUELBRA LTDA", P},
            {60, 10, Canhoto, P},
            numero},
           Pedido(61))},
      {"transport service, another state",
       "UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 50; UPDATE TALVO_FIS.EMPRESA SET UF = 'RJ'",
       Com({{57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)", P},
            {58, 10, "VALOR DA PRESTACAO R$               20,00", P},
            {59, 10, "BASE DE CALCULO    R$               10,00", P},
            {60, 10, "ICMS A SER RETIDO  R$                1,20", P},
            {61, 10, "RESPONSAVEL PELO ICMS - TRANSPORTES QUELBRA LTDA", P},
            {62, 10, Canhoto, P},
            numero},
           Pedido(63))},
      {"transport service, freight paid by the addressee",
       "UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = 50; UPDATE TALVO_MAT.NOTA_SAIDA SET TIPO_FRETE = 'F'",
       Com({{57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)", P},
            {58, 10, "VALOR DA PRESTACAO R$               20,00", P},
            {59, 10, " ", P},
            {60, 10, Canhoto, P},
            numero},
           Pedido(61))},
      {"summary, no freight", "UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = 0",
       Com(Com({{57, 10, Titulo, P}, {59, 10, Canhoto, P}, numero}, Resumo(58, "    1.000,00", "      120,00")),
           Pedido(60))},
      {"summary, freight in the base, not in the ICMS rows",
       "UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = 0;"
       " UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CATEGORIA_SEROSA = 1",
       Com(Com(Com({{57, 10, Titulo, P}, {60, 10, Canhoto, P}, numero}, Resumo(58, "    1.000,00", "      120,00")),
               Frete(59, "    20,00", "     2,40", "12,00")),
           Pedido(61))},
      {"summary, freight in the base and in the ICMS rows",
       "UPDATE TALVO_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = 0;"
       " UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET CATEGORIA_SEROSA = 1, CALCULA_ICMS_SOBRE_FRETE = 1",
       Com(Com(Com({{57, 10, Titulo, P}, {60, 10, Canhoto, P}, numero}, Resumo(58, "      980,00", "      117,60")),
               Frete(59, "    20,00", "     2,40", "12,00")),
           Pedido(61))},
      // Nothing from line 57: the closing lines run on from the observations (lines 39 and 40).
      {"negative base", "UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = -1", {numero}},
  };
  fixture.reset();  // a fixture per case: one connection lent at a time
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Built per iteration and destroyed at the end of it, so each case's adjustment starts from
    // the script's data and never sees the previous case's changes.
    FrameFixture g{Script};
    g.db.RunScript(caso.ajuste);
    g.form->Q_Nota_Fiscal->Open();  // the host's list stands on invoice 701
    g.Seleciona({701});
    ImprimeNotaSaidaQuelbra(g.form);
    std::vector<PageCell> desde55;
    for (const PageCell& c : CelulasDaPagina(g, 0, 0))
      if (c.linha >= 55) desde55.push_back(c);
    EXPECT_EQ(desde55, Ordenadas(caso.desde55));
    if (QString(caso.nome) == "negative base") {
      EXPECT_EQ(g.Texto(0, 42, 10), Canhoto);
      EXPECT_EQ(g.Texto(0, 43, 10), "Pedido No. - 9001");
    }
  }
}

TEST_F(Quelbra, TheBranchOfActivityAndTheCompanyDecideTheTaxTexts) {
  struct Caso {
    const char* nome;
    const char* ajuste;
    int chave;
    std::vector<PageCell> icms;   // line 45, columns 26 to 85
    std::vector<PageCell> fecho;  // from line 60
  };
  const std::vector<Caso> casos = {
      {"substituted ICMS outside the branch",
       "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA VALUES (701, 3, 1, '5101', 50, 12, 6, 'ST')",
       701,
       {{45, 26, "0,00", P}, {45, 60, "0,00", P}, {45, 85, "50,00", P}},
       Com({{60, 10, Canhoto, P}, {68, 107, "000100", Exp}}, Pedido(61))},
      {"ICMS not shown by the category",
       "UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET DESTACA_ICMS = 0",
       701,
       {{45, 26, "1.000,00", P}, {45, 60, "0,00", P}, {45, 85, "0,00", P}},
       Com({{60, 10, Canhoto, P}, {68, 107, "000100", Exp}}, Pedido(61))},
      {"company 6 of the branch that withholds ICMS",
       "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA VALUES (704, 3, 1, '5101', 50, 12, 6, 'ST')",
       704,
       {{45, 26, "100,00", P}, {45, 60, "12,00", P}, {45, 85, "50,00", P}},
       Com({{60, 10, "BASE ICMS(R$ 100,00)", P},
            {61, 10, "O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS", P},
            {62, 10, "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278", P},
            {63, 10, "DO RICMS.", P},
            {64, 10, Canhoto, P},
            {68, 107, "000600", Exp}},
           Pedido(65, "9004"))},
      {"company 60",
       "",
       705,
       {{45, 26, "100,00", P}, {45, 60, "12,00", P}, {45, 85, "0,00", P}},
       Com({{60, 10, Canhoto, P}, {68, 107, "006100", Exp}, {69, 115, "Pedido No. - 9005", P}}, Pedido(61, "9005"))},
  };
  fixture.reset();  // a fixture per case: one connection lent at a time
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    FrameFixture g{Script};
    // An empty adjustment is skipped by testing its first character, so the company-60 case runs
    // on the script's data unchanged.
    if (*caso.ajuste) g.db.RunScript(caso.ajuste);
    g.Seleciona({caso.chave});
    ImprimeNotaSaidaQuelbra(g.form);
    std::vector<PageCell> icms, fecho;
    for (const PageCell& c : CelulasDaPagina(g, 0, 0)) {
      if (c.linha == 45 && c.coluna <= 85) icms.push_back(c);
      if (c.linha >= 60) fecho.push_back(c);
    }
    EXPECT_EQ(icms, Ordenadas(caso.icms));
    EXPECT_EQ(fecho, Ordenadas(caso.fecho));
  }
}

}  // namespace
