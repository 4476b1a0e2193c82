// Edition ombrela: whole forms of a one-form invoice, the run-on forms at their boundaries with their
// labels, the state written for every invoice laid out (preview and reprint too), the cancelled dialog,
// the customer abroad and the forms an invoice takes by the break rule.
#include "FrameFixture.h"
#include "PageCells.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/outgoing_invoice/Ombrela.h"

#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace talvo;

namespace {

// Checks the ombrela print of invoices 701 and 702 from ombrela.sql. Each test edits the script,
// selects invoices on the host form, calls ImprimeNotaSaidaOmbrela, and reads the captured pages
// or the database afterwards. The builders lay out invoice 701's expected cells block by block:
// first or continuation header, stub, final foot and struck-out foot. EXPECT_PAGE compares a whole
// page and lists the stray and missing cells. The fixture class replaces 701's items with rows of
// 1,00, so carried totals equal the row count, and FolhasOmbrela is checked apart as the
// form-count rule.
const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/ombrela.sql";
// P, the Comp20 flag, is the style of most cells.
constexpr int P = rdprint::Comp20, X = rdprint::Expandido, C12 = rdprint::Comp12, C17 = rdprint::Comp17;
using Celulas = std::vector<PageCell>;

void Junta(Celulas& a, const Celulas& b) { a.insert(a.end(), b.begin(), b.end()); }

// The cells only one of two sorted pages has, for the failure message.
std::string Diferenca(const Celulas& lidas, const Celulas& esperadas) {
  std::ostringstream os;
  Celulas so;
  // set_difference assumes both ranges are sorted. EXPECT_PAGE passes the expected cells through
  // Ordenadas and the read cells as they come.
  std::set_difference(lidas.begin(), lidas.end(), esperadas.begin(), esperadas.end(), std::back_inserter(so));
  os << "stray:";
  for (const PageCell& c : so) PrintTo(c, &os);
  so.clear();
  std::set_difference(esperadas.begin(), esperadas.end(), lidas.begin(), lidas.end(), std::back_inserter(so));
  os << "\nmissing:";
  for (const PageCell& c : so) PrintTo(c, &os);
  return os.str();
}
// Each argument is copied once, so a call in it runs a single time, and a mismatch lists both
// differences. The do-while makes the macro one statement, so it works after an if.
#define EXPECT_PAGE(lidas, esperadas)                      \
  do {                                                     \
    const Celulas l_ = (lidas), e_ = Ordenadas(esperadas); \
    EXPECT_TRUE(l_ == e_) << Diferenca(l_, e_);            \
  } while (0)

Celulas Cabecalho(bool continuacao) {
  Celulas c = {
      {3, 103, "XX", C12},
      {3, 144, "000345", X},
      {8, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO", C17},
      {8, 56, "5.101", P},
      {11, 1, "ACOUGUE BOM CORTE LTDA", P},
      {11, 104, "12.345.678/0001-95", P},
      {11, continuacao ? 148 : 146, "15/12/2026", P},
      {13, 1, "RUA DAS FLORES 10", P},
      {13, 80, "CENTRO", P},
      {13, 124, "01001-000", P},
      {13, 146, "16/12/2026", P},
      {15, 1, "SAO PAULO", P},
      {15, 66, "1133334444", P},
      {15, 97, "SP", P},
      {15, 106, "110042490114", P},
  };
  if (!continuacao) c.push_back({16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF-123", P});
  return c;
}

// Line 63 of every form of invoice 701.
const Celulas Canhoto = {
    {63, 40, "Cliente: ACOUGUE BOM CORTE LTDA", P}, {63, 105, "Valor Total: 1.508,00", P}, {63, 144, "000345", X}};

// The totals, carrier and volumes of invoice 701's last form, and its ICMS summary from line 54.
Celulas RodapeFinal() {
  Celulas c = {
      {42, 12, "1.518,00", P},
      {42, 44, "182,16", P},
      {42, 80, "0,00", P},
      {42, 110, "0,00", P},
      {42, 138, "1.518,00", P},
      {44, 12, "0,00", P},
      {44, 44, "0,00", P},
      {44, 80, "0,00", P},
      {44, 110, "0,00", P},
      {44, 138, "1.508,00", P},
      // A CNPJ stored without digits prints as it is.
      {47, 1, "TRANSPORTES RAPIDO", P},
      {47, 94, "C", P},
      {47, 102, "ABC1D23", C12},
      {47, 128, "ISENTO", P},
      {49, 1, "AV BRASIL 500", P},
      {49, 82, "SAO JOSE DOS CAMPOS", P},
      {49, 120, "SP", P},
      {49, 128, "987654321", P},
      {51, 5, "3", P},
      {51, 20, "CAIXAS", P},
      {51, 54, "OMB", P},
      {51, 116, "110,50", P},
      {51, 142, "101,00", P},
      {52, 30, "Pedido No. - 9001", P},
      {54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota", P},
      {55, 1, "   5101", P},
      {55, 10, "    1.518,00", P},
      {55, 23, "ICMS NORMAL DE SAIDA  ", P},
      {55, 48, "      182,16", P},
      {55, 65, "12,00", P},
  };
  Junta(c, Canhoto);
  return c;
}

// The struck-out foot of a form that is not the last.
Celulas RodapeContinua(const QString& folha) {
  Celulas c = {{39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", P}};
  for (int linha : {42, 44})
    for (int coluna : {12, 44, 80, 110, 138}) c.push_back({linha, coluna, "******", P});
  Junta(c, {{47, 2, "****************", P},
            {47, 94, "**", P},
            {47, 102, "********", P},
            {47, 128, "********", P},
            {49, 2, "****************", P},
            {49, 82, "****************", P},
            {49, 120, "***", P},
            {49, 128, "*********", P},
            {51, 5, "***", P},
            {51, 20, "*****", P},
            {51, 116, "*******", P},
            {51, 142, "*******", P},
            {59, 2, folha + " - Continua...", P}});
  Junta(c, Canhoto);
  return c;
}

// Product row n of the replaced items (1 each) on a line.
Celulas Linha(int linha, int n) {
  // Each row is product 1, one unit at 1,00. Column 94 reads "    001" and the rate column reads
  // 0,0.
  return {{linha, 2, "   1234", P},      {linha, 14, QString("LINHA %1").arg(n), P},
          {linha, 70, "01", P},          {linha, 85, "UN", P},
          {linha, 94, "    001", P},     {linha, 106, "    1,0000", P},
          {linha, 126, "      1,00", P}, {linha, 140, "0,0", P}};
}

class Ombrela : public ::testing::Test {
 protected:
  // Replaces the items of invoice 701 with `linhas` product rows of 1,00.
  void Itens(FrameFixture& f, int linhas) {
    // Deleting first drops the script's own rows, so 701 holds exactly linhas rows, numbered from
    // 101.
    f.db.RunScript("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 701");
    for (int i = 1; i <= linhas; ++i)
      f.db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO,"
                             " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, CODIGO_UNIDADE_MEDIDA,"
                             " VALOR_UNITARIO, TOTAL_ITEM) VALUES (%1, 701, 1, 'LINHA %2', 1, 'UN', 1, 1)")
                         .arg(100 + i)
                         .arg(i));
  }
  QVariant Valor(FrameFixture& f, const QString& sql) { return f.db.Value(sql); }
  // Counts every shown dialog of one kind, whatever its place in the sequence.
  int Dialogos(const FrameFixture& f, ui::DialogKind tipo) {
    int n = 0;
    for (const ui::DialogRequest& r : f.responder.Shown()) n += r.kind == tipo;
    return n;
  }
};

TEST_F(Ombrela, PrintsTheWholeFormAndMarksTheInvoicePrintedInTheCompanySeries) {
  FrameFixture f{Script};
  f.Seleciona({701});
  ImprimeNotaSaidaOmbrela(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  const rdprint::Document& d = f.sink.documents[0];
  EXPECT_EQ(d.lines, 66);
  EXPECT_EQ(d.columns, 160);
  EXPECT_EQ(d.defaultPitch, rdprint::S20cpp);
  ASSERT_EQ(d.pages.size(), 1u);
  Celulas esperadas = Cabecalho(false);
  Junta(esperadas, {{19, 2, "   1234", P},
                    {19, 14, "PICANHA BOVINA RESFRIADA EM PECAS INTEIR - 010", P},
                    {19, 70, "01", P},
                    {19, 77, "000", P},
                    {19, 85, "KG", P},
                    {19, 91, "     100,000", P},
                    {19, 106, "   15,0000", P},
                    {19, 126, "  1.500,00", P},
                    {19, 140, "12,0", P},
                    {20, 2, "   2345", P},
                    {20, 14, "HAMBURGUER", P},
                    {20, 70, "02", P},
                    {20, 77, "000", P},
                    {20, 85, "CX", P},
                    {20, 94, "    004", P},
                    {20, 106, "    4,5000", P},
                    {20, 126, "     18,00", P},
                    {20, 140, "12,0", P},
                    // A discount row prints its description only; the observation takes a line per carriage return.
                    {21, 14, "DESCONTO", P},
                    {22, 1, "AB", P},
                    {23, 1, "CD", P},
                    {56, 1, "01-02013000", P},
                    {56, 18, "02-02023000", P}});
  Junta(esperadas, RodapeFinal());
  EXPECT_PAGE(CelulasDaPagina(f, 0, 0), esperadas);
  // The invoice is written as printed with series 2 and number 345, the number its header shows.
  EXPECT_EQ(Valor(f,
                  "SELECT SITUACAO || '/' || SERIE || '/' || NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = 701")
                .toString(),
            "I/2/345");
  EXPECT_FALSE(Valor(f, "SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isNull());
  // A single invoice opens one print dialog and no printer setup.
  EXPECT_EQ(Dialogos(f, ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(Dialogos(f, ui::DialogKind::PrinterSetup), 0);
}

// 17 rows fill the first form; the 18th turns it, and 33 fill the second; the 34th takes a third form.
TEST_F(Ombrela, RunsOnToLabelledFormsAtTheBoundaries) {
  struct Caso {
    int linhas;
    int folhas;
  };
  for (const Caso caso : {Caso{17, 1}, Caso{18, 2}, Caso{33, 2}, Caso{34, 3}}) {
    SCOPED_TRACE(caso.linhas);
    FrameFixture f{Script};
    Itens(f, caso.linhas);
    f.Seleciona({701});
    ImprimeNotaSaidaOmbrela(f.form);
    ASSERT_EQ(f.sink.documents.size(), 1u);
    ASSERT_EQ(f.sink.documents[0].pages.size(), std::size_t(caso.folhas));
    const QString total = QString::number(caso.folhas).rightJustified(2, u'0');
    int n = 1;
    for (int folha = 1; folha <= caso.folhas; ++folha) {
      const bool ultima = folha == caso.folhas;
      Celulas esperadas = Cabecalho(folha > 1);
      int linha = 19;
      if (folha > 1) esperadas.push_back({linha++, 10, QString("DE TRANSPORTE .....  %1,00").arg(n - 1), P});
      for (; linha <= 35 && n <= caso.linhas; ++linha, ++n) Junta(esperadas, Linha(linha, n));
      const QString rotulo = QString("Folha %1 / %2").arg(folha, 2, 10, QChar(u'0')).arg(total);
      if (!ultima) {
        esperadas.push_back({36, 28, QString("A TRANSPORTAR....    %1,00").arg(n - 1), P});
        Junta(esperadas, RodapeContinua(rotulo));
      } else {
        Junta(esperadas, RodapeFinal());
        if (caso.folhas > 1) {
          esperadas.push_back({39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", P});
          esperadas.push_back({56, 2, rotulo, P});
        }
        esperadas.push_back({caso.folhas > 1 ? 57 : 56, 1, "01-02013000", P});
      }
      SCOPED_TRACE(folha);
      EXPECT_PAGE(CelulasDaPagina(f, 0, std::size_t(folha - 1)), esperadas);
    }
  }
}

TEST_F(Ombrela, ALineBreakOfAnObservationMayTurnTheForm) {
  FrameFixture f{Script};
  Itens(f, 16);
  f.db.RunScript(
      "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
      " TOTAL_ITEM, OBSERVACAO_CORPO) VALUES (200, 701, 0, 'AB' || CHR(13) || CHR(10) || 'CD' || CHR(13) ||"
      " CHR(10) || 'EF')");
  f.Seleciona({701});
  ImprimeNotaSaidaOmbrela(f.form);
  ASSERT_EQ(f.sink.documents.at(0).pages.size(), 2u);
  EXPECT_EQ(f.Texto(0, 35, 1, 0), "AB");
  EXPECT_EQ(f.Texto(0, 36, 28, 0), "A TRANSPORTAR....    16,00");
  EXPECT_EQ(f.Texto(0, 59, 2, 0), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(f.Texto(0, 19, 10, 1), "DE TRANSPORTE .....  16,00");
  EXPECT_EQ(f.Texto(0, 20, 1, 1), "CD");
  EXPECT_EQ(f.Texto(0, 21, 1, 1), "EF");
  EXPECT_EQ(f.Texto(0, 56, 2, 1), "Folha 02 / 02");
}

TEST_F(Ombrela, FormsByTheBreakRule) {
  struct Caso {
    int unidades, contagem, folhas;
  };
  // The first form takes 17 and each later form 16: 49 = 17 + 16 + 16 still fits three forms, 50
  // takes four, and 0 gives 0. Seventeen units counted as 18 still take one form, while 18 and 18
  // take two.
  for (const Caso c : {Caso{0, 0, 0}, Caso{1, 1, 1}, Caso{17, 17, 1}, Caso{17, 18, 1}, Caso{18, 18, 2}, Caso{33, 33, 2},
                       Caso{34, 34, 3}, Caso{49, 49, 3}, Caso{50, 50, 4}})
    EXPECT_EQ(saida::FolhasOmbrela(c.unidades, c.contagem), c.folhas) << c.unidades << "/" << c.contagem;
}

TEST_F(Ombrela, TwoInvoicesAreTwoReportsAndEachIsWrittenBackEvenInPreviewOrAsAReprint) {
  FrameFixture f{Script};
  // Preview is forced on, yet both invoices are written back, each with its own series, and order
  // 202's print date is set.
  f.form->RDprint->OpcoesPreview.Preview = true;
  f.Seleciona({701, 702});
  ImprimeNotaSaidaOmbrela(f.form);
  ASSERT_EQ(f.sink.documents.size(), 2u);
  EXPECT_EQ(f.db.Column("SELECT SITUACAO || SERIE FROM TALVO_MAT.NOTA_SAIDA"
                        " WHERE SEQUENCIAL_NOTA_SAIDA IN (701, 702) ORDER BY SEQUENCIAL_NOTA_SAIDA"),
            (QStringList{"I2", "I1"}));
  EXPECT_FALSE(Valor(f, "SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 202").isNull());
  // One print dialog serves both invoices.
  EXPECT_EQ(Dialogos(f, ui::DialogKind::PrintDialog), 1);
}

// An invoice is never marked printed without a number: one not yet printed that has none is refused
// before its form comes out, and nothing is written.
TEST_F(Ombrela, AnInvoiceWithoutANumberIsRefusedAndStaysUnprinted) {
  // A null number and 0 get the same message, which shows 0.
  for (const char* numero : {"NULL", "0"}) {
    SCOPED_TRACE(numero);
    FrameFixture f{Script};
    f.db.RunScript(
        QString("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = %1 WHERE SEQUENCIAL_NOTA_SAIDA = 701").arg(numero));
    f.Seleciona({701});
    EXPECT_THROW(ImprimeNotaSaidaOmbrela(f.form), rtl::EAbort);
    ASSERT_FALSE(f.responder.Shown().empty());
    EXPECT_EQ(f.responder.Shown().back().text, QString::fromUtf8("Número de nota fiscal inválido: 0"));
    EXPECT_TRUE(f.sink.documents.empty());
    EXPECT_EQ(Valor(f, "SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 701").toString(), "A");
    EXPECT_TRUE(Valor(f, "SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isNull());
    // No invoice anywhere in the script is left printed with a missing or non-positive number.
    EXPECT_EQ(Valor(f,
                    "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'"
                    " AND (NOTA_SAIDA IS NULL OR NOTA_SAIDA < 1)")
                  .toInt(),
              0);
  }
}

TEST_F(Ombrela, ACancelledDialogPrintsAndWritesNothing) {
  FrameFixture f{Script};
  f.responder.QueueResult(ui::mrCancel);
  f.Seleciona({701});
  // Unlike marvosk, a cancelled dialog here returns without EAbort.
  ImprimeNotaSaidaOmbrela(f.form);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_EQ(Valor(f, "SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 701").toString(), "A");
}

TEST_F(Ombrela, ACustomerAbroadGetsTheContractAndTheOrderNoteInsteadOfTheSummary) {
  FrameFixture f{Script};
  f.Seleciona({702});
  ImprimeNotaSaidaOmbrela(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  // The whole page is compared, so every cell of invoice 346 is listed, including the stamp line
  // with an empty stamp number. The order note is cut at 79 characters, so its first slice ends
  // mid-word.
  EXPECT_PAGE(CelulasDaPagina(f, 0, 0),
              Celulas({
                  // A foreign customer: zeros for the id and "ISENTO", no state; the session's company
                  // uses fiscal stamps, so its line prints also for the invoice without one.
                  {3, 103, "XX", C12},
                  {3, 144, "000346", X},
                  {8, 1, "EXPORTACAO", C17},
                  {8, 56, "7.101", P},
                  {11, 1, "MEAT IMPORTS SA", P},
                  {11, 104, "00.000.000/0000-00", P},
                  {11, 146, "15/12/2026", P},
                  {13, 1, "AVENIDA 9", P},
                  {13, 80, "PUERTO", P},
                  {13, 124, "11000", P},
                  {13, 146, "16/12/2026", P},
                  {15, 1, "MONTEVIDEO", P},
                  {15, 106, "ISENTO", P},
                  {16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. ", P},
                  {19, 2, "   1234", P},
                  {19, 14, "PICANHA - 001", P},
                  {19, 70, "01", P},
                  {19, 77, "000", P},
                  {19, 85, "KG", P},
                  {19, 91, "      10,000", P},
                  {19, 106, "   10,0000", P},
                  {19, 126, "    100,00", P},
                  {19, 140, "0,0", P},
                  {42, 12, "0,00", P},
                  {42, 44, "0,00", P},
                  {42, 80, "0,00", P},
                  {42, 110, "0,00", P},
                  {42, 138, "100,00", P},
                  {44, 12, "0,00", P},
                  {44, 44, "0,00", P},
                  {44, 80, "0,00", P},
                  {44, 110, "0,00", P},
                  {44, 138, "100,00", P},
                  // A natural person's document through the CPF mask; no volumes, brand or plate.
                  {47, 1, "TRANSPORTES LONGE", P},
                  {47, 94, "F", P},
                  {47, 128, "123.456.789-01", P},
                  {49, 1, "RUA 1", P},
                  {49, 82, "SANTOS", P},
                  {49, 120, "SP", P},
                  {49, 128, "ISENTO", P},
                  {51, 20, "CAIXA", P},
                  {51, 116, "10,00", P},
                  {51, 142, "9,00", P},
                  // No summary: the contract's number, the order's note in slices of 79, the codes below.
                  {52, 30, "Pedido No. - 9002", P},
                  {52, 60, "CT-77", P},
                  {54, 1, "EMBARQUE NO PORTO DE SANTOS, CONTEINER REFRIGERADO PAGAMENTO ANTECIPADO CONFORM", P},
                  {55, 1, "E CONTRATO DE VENDA INTERNACIONAL NUMERO 77 DE 2026", P},
                  {59, 1, "01-02013000", P},
                  {63, 40, "Cliente: MEAT IMPORTS SA", P},
                  {63, 105, "Valor Total: 100,00", P},
                  {63, 144, "000346", X},
              }));
}

}  // namespace
