// Edition marvosk: its own number, the billing type's port, every kind of item row where the form
// takes it, the eleven-row forms at their boundaries with carried totals and labels, the SUFRAMA
// exemption, the ICMS line and the printed state written for every invoice not printed before.
#include "MarvoskFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/outgoing_invoice/Marvosk.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Checks the marvosk outgoing-invoice print against its database script. Each test builds its own
// fixture, edits rows, prints through the Imprime wrapper, and then either compares whole captured
// pages or reads single cells with Texto(document, line, column, page). The builders below return
// the expected cells of invoice 601, printed as number 42, one block of the form at a time. Junta
// combines them into the page a test expects, and tests that change a value patch the built cells
// before comparing. The constants name the rdprint pitch and width styles each cell is expected
// in.
const int N = rdprint::Normal, E = rdprint::Expandido, C12 = rdprint::Comp12, C17 = rdprint::Comp17,
          C20 = rdprint::Comp20;

// Adds item rows through the shared marvosk helper. valor defaults to 10, which is the 10,00 total
// that each Item row below expects.
void Itens(FrameFixture& f, int nota, int linhas, double valor = 10) { marvosk::Itens(f, nota, linhas, valor); }
// Prints the listed invoices with ImprimeNotaSaidaMarvosk. The port test relies on 601 coming out
// before 602 is refused.
void Imprime(FrameFixture& f, std::initializer_list<int> notas) { marvosk::Imprime(f, ImprimeNotaSaidaMarvosk, notas); }
// Reads the cells of one page of one captured document. The pair {18, 74} passed on is the cell
// where PrimeiraFolhaDe42 expects the clock as "hh:nn:ss".
std::vector<PageCell> Pagina(const FrameFixture& f, std::size_t pagina, std::size_t documento = 0) {
  return marvosk::Pagina(f, pagina, {18, 74}, documento);
}
using marvosk::Junta;
using marvosk::NoveClassificacoes;
using marvosk::Paginas;
using marvosk::Script;
using marvosk::Situacao;

// The header of invoice 601 on every form.
std::vector<PageCell> CabecalhoDe42() {
  return {{6, 52, "XX", N},
          {6, 70, "000042", E},
          {11, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", C17},
          {11, 28, "5.101", C20},
          {14, 2, "ACOUGUE BOM CORTE LTDA", C17},
          {14, 53, "12.345.678/0001-95", N},
          {14, 73, "15/12/2026", N},
          {16, 2, "RUA DAS FLORES 10", C17},
          {16, 49, "CENTRO", C17},
          {16, 62, "01001-000", N},
          {16, 73, "16/12/2026", N},
          {18, 2, "SAO PAULO", N},
          {18, 38, "1133334444", C17},
          {18, 49, "SP", N},
          {18, 53, "123456789", N}};
}

// The first form's own: the clock, the fiscal stamp and the two titles.
std::vector<PageCell> PrimeiraFolhaDe42() {
  return {{18, 74, "hh:nn:ss", N},   {19, 14, "ESTA NF ACOMPANHA SELO FISCAL N. S-77", N},
          {21, 8, "15/01/2027", N},  {21, 19, "     75,00", N},
          {21, 34, "15/02/2027", N}, {21, 45, "     75,00", N}};
}

std::vector<PageCell> CanhotoDe42() {
  return {{69, 24, "ACOUGUE BOM CORTE LTDA", C17}, {69, 57, "    150,00", N}, {69, 71, "000042", E}};
}

// The fixture's product row, and the rows Itens adds.
std::vector<PageCell> Picanha(int linha) {
  // The row has ten cells, ending with the rate 12 at column 76.
  // EachKindOfRowPrintsWhereTheFormTakesIt expects the same row without that cell once the SUFRAMA
  // exemption applies.
  return {{linha, 2, " 1234", C12},         {linha, 8, "PICANHA BOVINA - 010", C12},
          {linha, 31, "5101", C12},         {linha, 36, "A", C12},
          {linha, 40, "000", C12},          {linha, 44, "KG", C12},
          {linha, 45, "     100,000", C12}, {linha, 55, "     1,50", C12},
          {linha, 65, "    150,00", C12},   {linha, 76, "12", C12}};
}

std::vector<PageCell> Item(int linha, int k) {
  // The code is 2000 + k right-justified to five, so k = 2 gives " 2002". Each row is one unit
  // totalling 10,00, matching Itens' default valor, while column 55 reads 0,00.
  return {{linha, 2, QString::number(2000 + k).rightJustified(5), C12},
          {linha, 8, QStringLiteral("ITEM %1").arg(k), C12},
          {linha, 31, "5101", C12},
          {linha, 36, "A", C12},
          {linha, 40, "000", C12},
          {linha, 44, "UN", C12},
          {linha, 45, "       1,000", C12},
          {linha, 55, "     0,00", C12},
          {linha, 65, "     10,00", C12},
          {linha, 76, "12", C12}};
}

// Totals, carrier, volumes, salesman and order of invoice 601; its NCM code on `ncm`.
std::vector<PageCell> TotaisDe42(const QString& total, int ncm) {
  return {{47, 3, "    150,00", N},
          {47, 20, "     18,00", N},
          {47, 70, "    150,00", N},
          {49, 3, "      0,00", N},
          {49, 36, "      0,00", N},
          {49, 50, "      0,00", N},
          {49, 70, total, N},
          {52, 2, "TRANSPORTES RAPIDOS", N},
          {52, 50, "C", N},
          {52, 53, "ABC1234", C12},
          {52, 65, "98.765.432/0001-10", N},
          {54, 2, "RODOVIA 1", N},
          {54, 44, "CAMPINAS", N},
          {54, 63, "SP", N},
          {56, 6, "3", N},
          {56, 19, "CAIXAS", N},
          {56, 33, "BOI BOM", N},
          {56, 70, "    100,00", N},
          {57, 13, "Vendedor: JOAO 11999990000", C17},
          {58, 7, "9001", C17},
          {58, 28, "5", C17},
          {58, 35, "Seq.002", N},
          {ncm, 2, "A-02013000", C17}};
}

// A form that goes on: the carried total, the authorisation, the voided boxes, its label and the stub.
std::vector<PageCell> Anulada(int linhaTransporte, const QString& total, const QString& rotulo) {
  // The carried-out total prints at column 66, while DeTransporte prints it at 65. Callers
  // therefore pass it one character shorter: "   250,00" and "    250,00" both end at column 75.
  std::vector<PageCell> c = {{linhaTransporte, 8, "A TRANSPORTAR" + QString(43, '.'), C12},
                             {linhaTransporte, 66, total, C12},
                             {37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", C12},
                             {65, 13, rotulo, N}};
  for (int linha : {47, 49})
    for (int coluna : {2, 20, 36, 50, 67}) c.push_back({linha, coluna, QString(10, '*'), N});
  // Each tuple is the line, column and width of a carrier or volume field, which is blanked with
  // that many asterisks. Widths range from 2 to 20.
  for (const auto& [linha, coluna, largura] : {std::tuple{52, 2, 20},
                                               {52, 53, 10},
                                               {52, 63, 2},
                                               {52, 67, 10},
                                               {54, 2, 20},
                                               {54, 44, 20},
                                               {54, 63, 2},
                                               {54, 67, 10},
                                               {56, 2, 2},
                                               {56, 15, 10},
                                               {56, 33, 10},
                                               {56, 44, 10},
                                               {56, 57, 10},
                                               {56, 71, 10}})
    c.push_back({linha, coluna, QString(largura, '*'), N});
  // The stub still prints on a form that goes on, with the same cells as on the last form.
  const auto canhoto = CanhotoDe42();
  c.insert(c.end(), canhoto.begin(), canhoto.end());
  return c;
}

// Opens the next form's item area with the same 43 dots as the carried-out line and the total at
// column 65.
std::vector<PageCell> DeTransporte(int linha, const QString& total) {
  return {{linha, 8, "DE TRANSPORTE" + QString(43, '.'), C12}, {linha, 65, total, C12}};
}

TEST(Marvosk, AnInvoiceOfOneFormAsTheFormHoldsIt) {
  FrameFixture f{Script};
  Imprime(f, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  ASSERT_EQ(Paginas(f), 1u);
  // 83 is the document width this edition is expected to set.
  EXPECT_EQ(f.sink.documents[0].columns, 83);
  EXPECT_EQ(Pagina(f, 0),
            Junta({CabecalhoDe42(), PrimeiraFolhaDe42(), Picanha(25), TotaisDe42("    150,00", 60), CanhotoDe42()}));
  // Always previewed; its print button as the host has it.
  EXPECT_TRUE(f.form->RDprint->OpcoesPreview.Preview);
  EXPECT_EQ(f.form->RDprint->OpcoesPreview.BotaoImprimir, rdprint::Ativo);
  // The port comes with the invoice's billing type.
  // ABillingTypeWithoutAPortIsRefusedBeforeItsReportOpens covers a type that has none.
  EXPECT_EQ(f.form->RDprint->PortaComunicacao, "LPT1");
  // ProximaNota ends at 42, the number the header prints as 000042.
  EXPECT_EQ(f.form->ProximaNota, 42);
}

// Every kind of row of the host's statement, eleven rows on one form: where each prints and nothing else
// in the item area. The customer's SUFRAMA registration is valid on the issue date itself.
TEST(Marvosk, EachKindOfRowPrintsWhereTheFormTakesIt) {
  FrameFixture f{Script};
  // Each statement adds what one kind of row needs: a 5% promotional discount of 7,50, an 18,00
  // SUFRAMA discount, the seal number, a delivery place with the company's delivery note, a
  // SUFRAMA registration, and a body observation of 270 characters.
  f.db.RunScript(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (601, 'PR', 5, 7.5), (601, 'SF', 0, 18);"
      "UPDATE TALVO_VEN.ROMANEIO SET NUMERO_LACRE = 'L-123';"
      "UPDATE TALVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 3 - ORDEM_CARREGAMENTO, SEQUENCIAL_LOCAL_ENTREGA = 1;"
      "INSERT INTO TALVO_FIN.LOCAL_ENTREGA VALUES (1, 10, 'RUA B', '20', 'VILA', 'OSASCO', '06000-000', 'SP');"
      "UPDATE TALVO_FIS.EMPRESA SET OBSERVACAO_LOCAL_ENTREGA = 'ENTREGAR PELA DOCA 2';"
      "UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1;"
      "UPDATE TALVO_FIN.CLIENTE SET VALIDA_SUFRAMA = 1, SUFRAMA = '123456', DATA_VALIDADE_SUFRAMA = "
      "TO_DATE('2026-12-15', 'YYYY-MM-DD');"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '" +
      QString(130, 'A') + QString(130, 'B') + QString(10, 'C') + "'");
  // 3 - ORDEM_CARREGAMENTO turns 1 into 2 and 2 into 1. Order 201, which loads second in the
  // script according to the seal test below, therefore loads first and its seal row prints.
  Imprime(f, {601});
  ASSERT_EQ(Paginas(f), 1u);
  const struct {
    int tipo;
    std::vector<PageCell> celulas;
  } casos[] = {
      {1,
       {{25, 2, " 1234", C12},
        {25, 8, "PICANHA BOVINA - 010", C12},
        {25, 31, "5101", C12},
        {25, 36, "A", C12},
        {25, 40, "000", C12},
        {25, 44, "KG", C12},
        {25, 45, "     100,000", C12},
        {25, 55, "     1,50", C12},
        {25, 65, "    150,00", C12}}},  // no rate: the customer is exempt
      {2, {{26, 8, "DESCONTO PROMOCIONAL 5%", C12}, {26, 65, "      7,50", C12}}},
      {3, {{27, 8, "NUMERO DO LACRE..........:  L-123", C12}}},
      {4, {{28, 2, QString(130, 'A'), C17}}},
      {5, {{29, 2, QString(130, 'B'), C17}}},
      {6, {{30, 2, QString(10, 'C'), C17}}},
      {7, {{31, 2, "ENTREGAR PELA DOCA 2", C17}}},
      {8, {{32, 2, "LOCAL DE ENTREGA: RUA B 20", C17}}},
      {9, {{33, 2, "VILA - OSASCO - 06000-000 - SP", C17}}},
      {10, {{34, 2, "Desconto de 12% (Art. 84 do anexo I do RICMS)", C17}, {34, 65, "     18,00", C12}}},
      {11, {{35, 2, "Cod. Suframa: 123456", C17}}},
  };
  std::vector<PageCell> esperadas;
  for (const auto& c : casos) esperadas.insert(esperadas.end(), c.celulas.begin(), c.celulas.end());
  std::vector<PageCell> area;
  for (const PageCell& c : Pagina(f, 0))
    if (c.linha >= 24 && c.linha <= 37) area.push_back(c);
  // The expected cells go through Ordenadas first, so the order of casos does not affect the
  // comparison.
  EXPECT_EQ(area, Ordenadas(esperadas));
}

TEST(Marvosk, TheSealRowOfAnotherInvoiceOfTheLoadLeavesItsLineEmpty) {
  FrameFixture f{Script};
  f.db.RunScript(
      "UPDATE TALVO_VEN.ROMANEIO SET NUMERO_LACRE = 'L-123';"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (601, 'CO', 2, 3)");
  Imprime(f, {601});  // order 201 loads second
  EXPECT_EQ(f.Texto(0, 26, 8), "DESCONTO CONCEDIDO 2%");
  EXPECT_EQ(f.Texto(0, 27, 8), "");
  EXPECT_EQ(f.Texto(0, 60, 2), "A-02013000");
}

// Eleven rows a form, at N and N + 1, and a second form that is continued again.
TEST(Marvosk, ContinuationFormsAtTheirBoundaries) {
  const struct {
    int linhas;
    std::size_t folhas;
    std::vector<int> transportes;  // the carried-out line of each form that goes on
  } casos[] = {{11, 1, {}}, {12, 2, {36}}, {22, 2, {36}}, {23, 3, {36, 37}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    FrameFixture f{Script};
    Itens(f, 601, c.linhas);
    Imprime(f, {601});
    ASSERT_EQ(f.sink.documents.size(), 1u);
    ASSERT_EQ(Paginas(f), c.folhas);
    // The form count in the label is two digits, so two forms read "02".
    const QString folhas = QStringLiteral("%1").arg(c.folhas, 2, 10, QChar('0'));
    for (std::size_t p = 0; p + 1 < c.folhas; ++p) {
      // On line 37 the carried total and the authorisation text both print from column 8.
      const auto celulas = Pagina(f, p);
      EXPECT_TRUE(std::any_of(celulas.begin(), celulas.end(), [&](const PageCell& x) {
        return x.linha == c.transportes[p] && x.coluna == 8 && x.texto.startsWith("A TRANSPORTAR");
      })) << p;
      EXPECT_EQ(f.Texto(0, 65, 13, p),
                QStringLiteral("Folha %1 / ").arg(p + 1, 2, 10, QChar('0')) + folhas + " - Continua...");
      EXPECT_EQ(f.Texto(0, 47, 3, p), "");
      EXPECT_TRUE(f.Texto(0, 25, 8, p + 1).startsWith("DE TRANSPORTE")) << p;
    }
    const std::size_t ultima = c.folhas - 1;
    // Only the last form shows the totals; the forms before it carry asterisks there.
    EXPECT_EQ(f.Texto(0, 47, 3, ultima), "    150,00");
    EXPECT_EQ(f.Texto(0, 65, 13, ultima), c.folhas > 1 ? "Folha " + folhas + " / " + folhas : QString());
    EXPECT_EQ(f.Texto(0, 37, 8, ultima),
              c.folhas > 1 ? QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32") : QString());
    EXPECT_EQ(f.Texto(0, c.folhas > 1 ? 61 : 60, 2, ultima), "A-02013000");
  }
}

// Twelve rows: the whole of both forms.
TEST(Marvosk, TwelveRowsOnTwoForms) {
  FrameFixture f{Script};
  Itens(f, 601, 12);
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET VALOR_TOTAL = 260 WHERE SEQUENCIAL_NOTA_SAIDA = 601");
  Imprime(f, {601});
  ASSERT_EQ(Paginas(f), 2u);
  std::vector<PageCell> primeira = Junta(
      {CabecalhoDe42(), PrimeiraFolhaDe42(), Picanha(25), Anulada(36, "   250,00", "Folha 01 / 02 - Continua...")});
  for (int k = 2; k <= 11; ++k) {
    const auto item = Item(24 + k, k);
    primeira.insert(primeira.end(), item.begin(), item.end());
  }
  // CanhotoDe42 has 150,00, but this stub's value follows VALOR_TOTAL.
  for (PageCell& c : primeira)
    if (c.linha == 69 && c.coluna == 57) c.texto = "    260,00";
  EXPECT_EQ(Pagina(f, 0), Ordenadas(primeira));
  std::vector<PageCell> segunda =
      Junta({CabecalhoDe42(),
             DeTransporte(25, "    250,00"),
             Item(26, 12),
             TotaisDe42("    260,00", 61),
             {{37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", N}, {65, 13, "Folha 02 / 02", N}},
             CanhotoDe42()});
  for (PageCell& c : segunda)
    if (c.linha == 69 && c.coluna == 57) c.texto = "    260,00";
  EXPECT_EQ(Pagina(f, 1), Ordenadas(segunda));
}

// A total of 0 at the break comes in before the first later row that finds it above 0.
TEST(Marvosk, ATotalOfZeroIsBroughtInOnlyOnceItIsAboveZero) {
  FrameFixture f{Script};
  f.db.RunScript("UPDATE TALVO_VEN.ITEM_SAIDA_PRODUTO SET TOTAL_ITEM = 0");
  // Every row totals 0 at first, including the ones Itens adds with valor 0. Then the row with
  // sequence 60112 gets 5.
  Itens(f, 601, 13, 0);
  f.db.RunScript("UPDATE TALVO_VEN.ITEM_SAIDA_PRODUTO SET TOTAL_ITEM = 5 WHERE SEQUENCIAL_ITEM_SAIDA_PRODUTO = 60112");
  Imprime(f, {601});
  ASSERT_EQ(Paginas(f), 2u);
  EXPECT_EQ(f.Texto(0, 36, 66), "     0,00");
  EXPECT_EQ(f.Texto(0, 25, 8, 1), "ITEM 12");
  EXPECT_TRUE(f.Texto(0, 26, 8, 1).startsWith("DE TRANSPORTE"));
  EXPECT_EQ(f.Texto(0, 26, 65, 1), "      5,00");
  EXPECT_EQ(f.Texto(0, 27, 8, 1), "ITEM 13");
}

TEST(Marvosk, TwoInvoicesGiveTwoPreviewsEachNumberingItsForms) {
  FrameFixture f{Script};
  Itens(f, 601, 12);
  Itens(f, 602, 12);
  Imprime(f, {601, 602});
  ASSERT_EQ(f.sink.documents.size(), 2u);
  EXPECT_EQ(f.Texto(1, 6, 70), "000043");
  EXPECT_EQ(f.Texto(1, 65, 13, 0), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(f.Texto(1, 65, 13, 1), "Folha 02 / 02");
  EXPECT_EQ(Situacao(f, 601), "I/3");
  EXPECT_EQ(Situacao(f, 602), "I/3");
}

// The rate column goes only where the customer's SUFRAMA exemption is not valid on the issue date.
TEST(Marvosk, TheRateColumnFollowsTheSuframaExemption) {
  const struct {
    const char* suframa;
    const char* validade;
    const char* aliquota;
  } casos[] = {{"'123456'", "46371", ""},
               {"'123456'", "46372", ""},
               {"'123456'", "46370", "12"},
               {"NULL", "46372", "12"},
               {"'123456'", "NULL", "12"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.suframa) + " " + c.validade);
    FrameFixture f{Script};
    f.db.RunScript(QStringLiteral("UPDATE TALVO_FIN.CLIENTE SET VALIDA_SUFRAMA = 1, SUFRAMA = %1, "
                                  "DATA_VALIDADE_SUFRAMA = %2")
                       .arg(c.suframa, c.validade));
    Imprime(f, {601});
    EXPECT_EQ(f.Texto(0, 25, 76), c.aliquota);
    // The row total at column 65 is 150,00 in every case; the exemption drops only the rate cell.
    EXPECT_EQ(f.Texto(0, 25, 65), "    150,00");
  }
}

// A document without digits prints as stored, whatever the carrier's kind.
TEST(Marvosk, TheCarrierDocumentByTheCarriersKind) {
  const struct {
    const char* documento;
    const char* tipo;
    const char* impresso;
  } casos[] = {{"98765432000110", "J", "98.765.432/0001-10"},
               {"12345678901", "F", "123.456.789-01"},
               {"98765432000110", "X", "98765432000110"},
               {".", "J", "."},
               {"ISENTO", "J", "ISENTO"},
               {"N/D", "F", "N/D"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.documento);
    FrameFixture f{Script};
    f.db.RunScript(
        QStringLiteral("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = '%1', TIPO_PESSOA = '%2'").arg(c.documento, c.tipo));
    Imprime(f, {601});
    ASSERT_EQ(f.sink.documents.size(), 1u);
    EXPECT_EQ(f.Texto(0, 52, 65), c.impresso);
  }
}

// The host leaves Q_Parametros open on another company: the first invoice's stamp still reads the
// session company's.
TEST(Marvosk, TheFiscalStampOfTheFirstInvoiceReadsTheSessionCompany) {
  FrameFixture f{Script};
  // S-77 is expected even though Q_Parametros is already open on company 2.
  // NoStampWhenTheSessionCompanyUsesNone shows the session company is company 1.
  f.form->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(2);
  f.form->Q_Parametros->Open();
  Imprime(f, {601});
  EXPECT_EQ(f.Texto(0, 19, 14), "ESTA NF ACOMPANHA SELO FISCAL N. S-77");
}

TEST(Marvosk, NoStampWhenTheSessionCompanyUsesNone) {
  FrameFixture f{Script};
  // Only company 1's parameters change, and that alone removes the stamp line.
  f.db.RunScript("UPDATE TALVO_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 0 WHERE CODIGO_EMPRESA = 1");
  Imprime(f, {601});
  EXPECT_EQ(f.Texto(0, 19, 14), "");
}

TEST(Marvosk, ABillingTypeWithoutAPortIsRefusedBeforeItsReportOpens) {
  FrameFixture f{Script};
  f.db.RunScript(
      "UPDATE TALVO_MAT.NOTA_SAIDA SET ESPECIE = 'NS', SEQUENCIAL_CATEGORIA_PEDIDO = 99 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 602");
  EXPECT_THROW(Imprime(f, {601, 602}), rtl::EAbort);
  std::vector<QString> mensagens;
  for (const ui::DialogRequest& d : f.responder.Shown())
    if (d.kind == ui::DialogKind::Message) mensagens.push_back(d.text);
  // Exactly one message is shown, and it is the last dialog, so no printer dialog follows the
  // refusal.
  EXPECT_EQ(mensagens, std::vector<QString>{
                           QString::fromUtf8("Não há cadastro de porta para impressão para o tipo de faturamento.")});
  EXPECT_EQ(f.responder.Shown().back().kind, ui::DialogKind::Message);
  ASSERT_EQ(f.sink.documents.size(), 1u);  // the invoice before it
  EXPECT_EQ(Situacao(f, 601), "I/3");
  EXPECT_EQ(Situacao(f, 602), "A/-");
}

TEST(Marvosk, ACancelledPrinterDialogPrintsAndWritesNothing) {
  FrameFixture f{Script};
  // mrCancel answers the printer dialog. The run then ends with EAbort, whereas ombrela's cancel
  // returns normally.
  f.responder.QueueResult(ui::mrCancel);
  EXPECT_THROW(Imprime(f, {601}), rtl::EAbort);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(Situacao(f, 601), "A/-");
}

// Written whether or not the preview is printed, with the company's series or "1"; an invoice printed
// before keeps what it has.
TEST(Marvosk, ThePrintedStateAndSeries) {
  {
    FrameFixture f{Script};
    Imprime(f, {601});
    EXPECT_EQ(Situacao(f, 601), "I/3");
    EXPECT_FALSE(f.db.Value("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isNull());
    EXPECT_EQ(f.db.Value("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 601").toInt(), 42);
  }
  {
    FrameFixture f{Script};
    // Without number control, the series written is "1".
    f.db.RunScript("UPDATE TALVO_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 0");
    Imprime(f, {601});
    EXPECT_EQ(Situacao(f, 601), "I/1");
  }
  {
    FrameFixture f{Script};
    f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '7' WHERE SEQUENCIAL_NOTA_SAIDA = 601");
    Imprime(f, {601});
    ASSERT_EQ(f.sink.documents.size(), 1u);
    EXPECT_EQ(Situacao(f, 601), "I/7");
    EXPECT_TRUE(f.db.Value("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isNull());
  }
}

TEST(Marvosk, TheIcmsDiscountedToAPublicBody) {
  FrameFixture f{Script};
  f.db.RunScript(
      "UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1;"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "ALIQUOTA, REDUCAO) VALUES (1, 3, 1, 12, 10)");
  Imprime(f, {601});
  // 150,00 less 10% at 12%.
  EXPECT_EQ(f.Texto(0, 59, 2), "Valor do ICMS descontado R$ 16,20");
  EXPECT_EQ(f.Estilos(0, 59, 2), C12);
}

// Two reduced rates; the third prints over the second. The observations follow from line 60 in slices
// of 70 when the products' total is not the ICMS base.
TEST(Marvosk, TheReducedBasesAndTheFiscalObservations) {
  FrameFixture f{Script};
  const QString observacao = QString(70, 'X') + QString(70, 'Y') + QString(10, 'Z');
  f.db.RunScript(
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "ALIQUOTA, REDUCAO, OBSERVACAO) VALUES (1, 3, 1, 12, 10, '" +
      observacao +
      "');"
      "UPDATE TALVO_FIS.TRIBUTACAO_SAIDA SET BASE_CALCULO = 100;"
      "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA VALUES (601, 1, 1, '5101', 40, 7, 2.8, 'REDUZIDA')");
  Imprime(f, {601});
  EXPECT_EQ(f.Texto(0, 59, 2), "Base C.Reduz.7%.R$");
  EXPECT_EQ(f.Texto(0, 59, 15), "     40,00");
  EXPECT_EQ(f.Texto(0, 59, 27), "Base C.Reduz.12%.R$");
  EXPECT_EQ(f.Texto(0, 59, 40), "    100,00");
  EXPECT_EQ(f.Texto(0, 60, 2), QString(70, 'X'));
  EXPECT_EQ(f.Texto(0, 61, 2), QString(70, 'Y'));
  EXPECT_EQ(f.Texto(0, 62, 2), QString(10, 'Z'));
  EXPECT_EQ(f.Texto(0, 63, 2), "A-02013000");
}

TEST(Marvosk, FourInstallmentsTakeASecondLine) {
  FrameFixture f{Script};
  f.db.RunScript(
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) "
      "VALUES (303, '42-3', TO_DATE('2027-03-15', 'YYYY-MM-DD'), 1234.5), (304, '42-4', TO_DATE('2027-04-15', "
      "'YYYY-MM-DD'), 10);"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (303, 201, 601), (304, 201, 601)");
  Imprime(f, {601});
  EXPECT_EQ(f.Texto(0, 21, 60), "15/03/2027");
  EXPECT_EQ(f.Texto(0, 21, 71), "  1.234,50");
  EXPECT_EQ(f.Texto(0, 22, 8), "15/04/2027");
  EXPECT_EQ(f.Texto(0, 22, 19), "     10,00");
}

TEST(Marvosk, EightFiscalClassificationsOfNinePrintFourToALine) {
  FrameFixture f{Script};
  NoveClassificacoes(f);
  Imprime(f, {601});
  int codigos = 0;
  for (const PageCell& c : Pagina(f, 0))
    if (c.linha >= 60 && c.linha <= 64 && c.texto.contains('-')) {
      ++codigos;
      EXPECT_TRUE(c.linha == 60 || c.linha == 61) << c.linha;
      EXPECT_TRUE(c.coluna == 2 || c.coluna == 18 || c.coluna == 34 || c.coluna == 50) << c.coluna;
    }
  EXPECT_EQ(codigos, 8);
}

}  // namespace
