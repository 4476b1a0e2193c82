// Edition trumbelo: marvosk's routine on its own form: no port, the ICMS groups' observations among
// the rows, twenty rows a form at their boundaries, two installments a line, one NCM code a line.
#include "MarvoskFixture.h"

#include "platform/rdprint/RDprint.h"
#include "print/outgoing_invoice/Marvosk.h"

#include <gtest/gtest.h>

using namespace talvo;
using namespace marvosk;

namespace {

// Shorthands for the two rdprint modes the expected cells carry: P for almost every cell, C12 for
// the carried-total lines.
const int P = rdprint::Comp20, C12 = rdprint::Comp12;

void Imprime(FrameFixture& f, std::initializer_list<int> notas) {
  marvosk::Imprime(f, ImprimeNotaSaidaTrumbelo, notas);
}

std::vector<PageCell> Pagina(const FrameFixture& f, std::size_t pagina) {
  return marvosk::Pagina(f, pagina, {20, 152});
}

// Header cells expected on every form of the invoice; the second form repeats them unchanged.
std::vector<PageCell> Cabecalho() {
  return {{4, 110, "XX", P},
          {4, 155, "000042", P},
          {11, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", P},
          {11, 62, "5.101", P},
          {15, 2, "ACOUGUE BOM CORTE LTDA", P},
          {15, 110, "12.345.678/0001-95", P},
          {15, 151, "15/12/2026", P},
          {17, 2, "RUA DAS FLORES 10", P},
          {17, 90, "CENTRO", P},
          {17, 130, "01001-000", P},
          {17, 151, "16/12/2026", P},
          {20, 2, "SAO PAULO", P},
          {20, 75, "1133334444", P},
          {20, 103, "SP", P},
          {20, 115, "123456789", P},
          {20, 152, "hh:nn:ss", P}};
}

std::vector<PageCell> Parcelas() {
  return {{25, 52, "     75,00", P}, {25, 90, "15/01/2027", P}, {25, 120, "     75,00", P}, {25, 149, "15/02/2027", P}};
}

std::vector<PageCell> Picanha(int linha) {
  return {{linha, 1, " 1234", P},          {linha, 11, "PICANHA BOVINA", P},
          {linha, 69, "     100,000", P},  {linha, 87, "A", P},
          {linha, 93, "000", P},           {linha, 100, "KG", P},
          {linha, 103, "      10,000", P}, {linha, 122, "     1,50", P},
          {linha, 145, "    150,00", P},   {linha, 160, "12", P}};
}

// Expected row of inserted item k, e.g. k = 21 gives code " 2021", description ITEM 21 and total
// 10,00.
std::vector<PageCell> Item(int linha, int k) {
  return {{linha, 1, QString::number(2000 + k).rightJustified(5), P},
          {linha, 11, QStringLiteral("ITEM %1").arg(k), P},
          {linha, 69, "       2,000", P},
          {linha, 87, "A", P},
          {linha, 93, "000", P},
          {linha, 100, "UN", P},
          {linha, 103, "       1,000", P},
          {linha, 122, "     0,00", P},
          {linha, 145, "     10,00", P},
          {linha, 160, "12", P}};
}

std::vector<PageCell> Canhoto() { return {{90, 80, "BOM CORTE", P}, {90, 132, "ABC1234", P}, {90, 151, "000042", P}}; }

// Totals, carrier and volumes of the last form. ncm gives the line of the fiscal classification:
// 77 on a single form, 78 after a continuation.
std::vector<PageCell> Totais(int ncm) {
  return {{60, 3, "    150,00", P},
          {60, 40, "     18,00", P},
          {60, 145, "    150,00", P},
          {63, 3, "      0,00", P},
          {63, 40, "      0,00", P},
          {63, 110, "      0,00", P},
          {63, 145, "    150,00", P},
          {67, 2, "TRANSPORTES RAPIDOS", P},
          {67, 89, "C", P},
          {67, 105, "ABC1234", P},
          {67, 135, "98.765.432/0001-10", P},
          {69, 2, "RODOVIA 1", P},
          {69, 75, "CAMPINAS", P},
          {69, 124, "SP", P},
          {72, 6, "3", P},
          {72, 30, "CAIXAS", P},
          {72, 50, "BOI BOM", P},
          {72, 150, "    100,00", P},
          {ncm, 2, "A-02013000", P}};
}

std::vector<PageCell> Anulada(const QString& total, const QString& rotulo) {
  std::vector<PageCell> c = {
      {52, 8, "A TRANSPORTAR" + QString(43, '.'), C12}, {52, 66, total, C12}, {89, 153, rotulo, P}};
  for (int linha : {60, 63})
    for (int coluna : {3, 40, 77, 115, 145}) c.push_back({linha, coluna, QString(10, '*'), P});
  for (const auto& [linha, coluna, largura] : {std::tuple{67, 3, 20},
                                               {67, 89, 2},
                                               {67, 105, 10},
                                               {67, 124, 2},
                                               {67, 135, 10},
                                               {69, 3, 20},
                                               {69, 75, 20},
                                               {69, 124, 2},
                                               {69, 135, 10},
                                               {72, 3, 2},
                                               {72, 30, 10},
                                               {72, 45, 10},
                                               {72, 75, 10},
                                               {72, 105, 10},
                                               {72, 150, 10}})
    c.push_back({linha, coluna, QString(largura, '*'), P});
  const auto canhoto = Canhoto();
  c.insert(c.end(), canhoto.begin(), canhoto.end());
  return c;
}

TEST(Trumbelo, AnInvoiceOfOneFormAsTheFormHoldsIt) {
  FrameFixture f{Script};
  // A port is set beforehand so the check below shows the routine leaves it untouched.
  f.form->RDprint->PortaComunicacao = "LPT9";
  Imprime(f, {601});
  ASSERT_EQ(f.sink.documents.size(), 1u);
  ASSERT_EQ(Paginas(f), 1u);
  EXPECT_EQ(f.sink.documents[0].columns, 175);
  EXPECT_EQ(Pagina(f, 0), Junta({Cabecalho(), Parcelas(), Picanha(32), Totais(77), Canhoto()}));
  EXPECT_EQ(f.form->RDprint->PortaComunicacao, "LPT9");  // no port is looked up
  EXPECT_EQ(Situacao(f, 601), "I/3");
}

// Twenty-one rows: the whole of both forms; the header repeats with the server's clock.
TEST(Trumbelo, TwentyOneRowsOnTwoForms) {
  FrameFixture f{Script};
  Itens(f, 601, 21);
  Imprime(f, {601});
  ASSERT_EQ(Paginas(f), 2u);
  std::vector<PageCell> primeira = Junta({Cabecalho(), Parcelas(), Picanha(32), Anulada("   340,00", "01 / 02")});
  for (int k = 2; k <= 20; ++k) {
    const auto item = Item(31 + k, k);
    primeira.insert(primeira.end(), item.begin(), item.end());
  }
  EXPECT_EQ(Pagina(f, 0), Ordenadas(primeira));
  EXPECT_EQ(Pagina(f, 1), Junta({Cabecalho(),
                                 {{32, 8, "DE TRANSPORTE" + QString(43, '.'), C12}, {32, 65, "    340,00", C12}},
                                 Item(33, 21),
                                 Totais(78),
                                 {{89, 153, "02 / 02", P}},
                                 Canhoto()}));
}

// Each form holds twenty rows: 20 fit on one, and 21 and 40 need two.
TEST(Trumbelo, ContinuationFormsAtTheirBoundaries) {
  const struct {
    int linhas;
    std::size_t folhas;
  } casos[] = {{20, 1}, {21, 2}, {40, 2}, {41, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    FrameFixture f{Script};
    Itens(f, 601, c.linhas);
    Imprime(f, {601});
    ASSERT_EQ(Paginas(f), c.folhas);
    for (std::size_t p = 0; p + 1 < c.folhas; ++p) {
      EXPECT_TRUE(f.Texto(0, p == 0 ? 52 : 53, 8, p).startsWith("A TRANSPORTAR")) << p;
      EXPECT_EQ(f.Texto(0, 60, 3, p), QString(10, '*'));
    }
    const std::size_t ultima = c.folhas - 1;
    EXPECT_EQ(f.Texto(0, 60, 3, ultima), "    150,00");
    // Only multi-form invoices get a label, zero-padded to two digits, e.g. three forms give "03 /
    // 03" on the last.
    EXPECT_EQ(f.Texto(0, 89, 153, ultima),
              c.folhas > 1 ? QStringLiteral("%1 / %1").arg(c.folhas, 2, 10, QChar('0')) : QString());
    EXPECT_EQ(f.Texto(0, c.folhas > 1 ? 78 : 77, 2, ultima), "A-02013000");
  }
}

// The ICMS groups' observation prints whole from column 2; the load's seal at column 11, another
// description at column 2; no ICMS line, observation block or salesman.
TEST(Trumbelo, TheRowsWithoutProduct) {
  FrameFixture f{Script};
  const QString observacao = QString(200, 'G');
  f.db.RunScript(
      "UPDATE TALVO_VEN.ROMANEIO SET NUMERO_LACRE = 'L-9';"
      "UPDATE TALVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 3 - ORDEM_CARREGAMENTO;"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO VALUES (601, 'PR', 5, 7.5);"
      "UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1;"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "ALIQUOTA, REDUCAO, OBSERVACAO) VALUES (1, 3, 1, 12, 10, '" +
      observacao + "')");
  Imprime(f, {601});
  std::vector<PageCell> area;
  for (const PageCell& c : Pagina(f, 0))
    if (c.linha >= 33 && c.linha <= 59) area.push_back(c);
  EXPECT_EQ(area, Ordenadas({{33, 2, "DESCONTO PROMOCIONAL 5%", P},
                             {33, 65, "      7,50", P},
                             {34, 11, "NUMERO DO LACRE..........:  L-9", P},
                             {35, 2, observacao, P}}));
}

TEST(Trumbelo, AForeignCustomerAndAValidSuframaExemption) {
  FrameFixture f{Script};
  f.db.RunScript(
      "UPDATE TALVO_FIN.CLIENTE SET TIPO_PESSOA = 'E', VALIDA_SUFRAMA = 1, SUFRAMA = '1', "
      "DATA_VALIDADE_SUFRAMA = TO_DATE('2027-01-13', 'YYYY-MM-DD')");
  Imprime(f, {601});
  EXPECT_EQ(f.Texto(0, 15, 110), "00.000.000/0000-00");
  EXPECT_EQ(f.Texto(0, 20, 115), "ISENTO");
  // With the exemption applied, the cell at 72/90 shows 110,00, and the column-160 rate cell of
  // the first product row is blank.
  EXPECT_EQ(f.Texto(0, 72, 90), "    110,00");
  EXPECT_EQ(f.Texto(0, 32, 160), "");
}

TEST(Trumbelo, ThreeInstallmentsTakeTwoLines) {
  FrameFixture f{Script};
  f.db.RunScript(
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) "
      "VALUES (303, '42-3', TO_DATE('2027-03-15', 'YYYY-MM-DD'), 20);"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (303, 201, 601)");
  Imprime(f, {601});
  // The third installment starts a new line, 26, in the first slot.
  EXPECT_EQ(f.Texto(0, 26, 52), "     20,00");
  EXPECT_EQ(f.Texto(0, 26, 90), "15/03/2027");
}

TEST(Trumbelo, EightFiscalClassificationsOfNineOneALine) {
  FrameFixture f{Script};
  NoveClassificacoes(f);
  Imprime(f, {601});
  std::vector<int> linhas;
  for (const PageCell& c : Pagina(f, 0))
    if (c.linha >= 77 && c.coluna == 2 && c.texto.contains('-')) linhas.push_back(c.linha);
  EXPECT_EQ(linhas, (std::vector<int>{77, 78, 79, 80, 81, 82, 83, 84}));
}

}  // namespace
