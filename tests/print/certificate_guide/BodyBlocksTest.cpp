// The form's body blocks, each page compared whole, and the prints over them: quelbra, faltero and
// traskel (the row family), gorvin's certificate and guide (the strip family).
#include "CertificateFixture.h"

#include "core/ExportTable.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"

#include <gtest/gtest.h>

namespace {

using namespace talvo;

// The fourth field of each expected cell is its pitch: Comp17 for the condensed cells, Normal for
// the date line.
constexpr int E = rdprint::Comp17;
constexpr int D = rdprint::Normal;

// Filial is company 2's name, which the chave 2 cases expect at the sender and shipper places.
const QString Consignatario = "Casa de Carnes São Jorge Ltda";
const QString Matriz = "Frigorífico Teste Ltda";
const QString Filial = "Frigorífico Teste Filial";

// A form filled in; invoice 1 (number 500) is of company 1, which prints its own data; invoice 2
// (number 700) of company 2, which does not.
class Corpos : public CertificateFixture {
 public:
  // Unlike Asteriscos this fixture sets no plate, so the expected transport texts carry none.
  Corpos() {
    form.edMeioTransporte->Text = "CAMINHAO";
    form.edNumeroLacre->Text = "L-77";
    form.EdtSif->Text = "9999";
    form.AdrockDateTimeEdit3->Time = rtl::EncodeTime(14, 30, 0, 0);
    Nota(2, 700, 2);
  }
  // Deletes the whole configuration table first, so the print sees exactly one CALCULO_FATURAMENTO
  // row, or none when metodo is null.
  void Metodo(const char* metodo) {
    db.RunScript("DELETE FROM TALVO.CONFIG_TALVO");
    if (metodo)
      db.RunScript(QStringLiteral("INSERT INTO TALVO.CONFIG_TALVO (CALCULO_FATURAMENTO) VALUES ('%1')").arg(metodo));
  }
  // The block alone on a page, with the page totals and the first consignee a print leaves in the form.
  void ImprimeBloco(void (*bloco)(TFormulario&), int chave = 1, bool diversos = false) {
    // The totals are set after AbreRelatorio and the block is expected to print 1234.5 and 12, not
    // the one item's sums, so the block prints what the form holds.
    Itens(1, 10, chave);
    AbreRelatorio(chave);
    form.TotalPeso = 1234.5;
    form.TotalQuantidade = 12;
    form.ConsignatarioInicial = Consignatario;
    form.ConsignatariosDiversos = diversos;
    bloco(form);
    // Closing the report ends its single page, which Paginas and Pagina then read.
    form.RDprint1->Fechar();
  }

  // The dates 05, Março and 2026 that blocks A and B print come from this fixed clock.
  RelogioFixo relogio{CincoDeMarco};
};

// Block A of the certificate in set O, with the totals of a page and one consignee.
void CorpoA(TPaginaImpressa& p, double peso, double quantidade) {
  // Block A's cells for invoice 1 of company 1 with its own data. Weight and quantity are
  // formatted from the arguments, so item pages can pass the sums of their own items.
  p.insert(p.end(), {{23, 32, "500", E},
                     {23, 60, "1", E},
                     {23, 76, Peso(peso), E},
                     {23, 97, Quantidade(quantidade), E},
                     {23, 113, "0 GRAUS", E},
                     {26, 37, "Campo Grande", E},
                     {26, 103, Matriz, E},
                     {27, 33, "FALTERO", E},
                     {26, 95, Consignatario, E},
                     {28, 47, "S.I.F. 4406", E},
                     {28, 103, Matriz, E},
                     {29, 39, "Rodoviário - CAMINHAO", E},
                     {29, 96, "Curitiba - PR", E},
                     {30, 47, "14:30:00", E},
                     {30, 100, "L-77", E},
                     {31, 87, "03", E},
                     {34, 94, "05", D},
                     {34, 106, "Março", D},
                     {34, 135, "2026", D}});
}

// Two opposite cases: set E with the plant's data and one consignee, and set C with company 2 and
// several consignees, where consignee and destination read DIVERSOS.
TEST(CorposDosCertificados, BlockAInEachColumnSetAndWithEachFlag) {
  struct Caso {
    const char* nome;
    const char* metodo;
    int chave;
    bool diversos;
    TPaginaImpressa pagina;
  };
  const std::vector<Caso> casos = {
      {"another method, the plant's data, one consignee", "METODO_E", 1, false,
       [] {
         TPaginaImpressa p;
         CorpoA(p, 1234.5, 12);
         return p;
       }()},
      {"METODO_C, no plant's data, several consignees",
       "METODO_C",
       2,
       true,
       {{23, 24, "700", E},
        {23, 44, "1", E},
        {23, 66, Peso(1234.5), E},
        {23, 87, Quantidade(12), E},
        {23, 103, "0 GRAUS", E},
        {26, 31, "Dourados - MS", E},
        {26, 95, Filial, E},
        {28, 97, Filial, E},
        {27, 25, "FALTERO", E},
        {27, 89, "DIVERSOS", E},
        {29, 28, "CAMINHAO", E},
        {29, 96, "DIVERSOS", E},
        {30, 38, "14:30:00", E},
        {30, 89, "L-77", E},
        {31, 79, "03", E},
        {34, 87, "05", D},
        {34, 97, "Março", D},
        {34, 122, "2026", D}}},
  };
  // A fresh fixture per case keeps one case's configuration row and form fields out of the next.
  for (const Caso& caso : casos) {
    Corpos f;
    f.Metodo(caso.metodo);
    f.ImprimeBloco(ImprimirCorpoCertificadoA, caso.chave, caso.diversos);
    ASSERT_EQ(f.Paginas(), 1u) << caso.nome;
    // Both sides go through Ordenada, so the expected cells above can be listed in any order.
    EXPECT_EQ(f.Pagina(0), Ordenada(caso.pagina)) << caso.nome;
  }
}

TEST(CorposDosCertificados, TheMethodSwitchAndItsAbsence) {
  struct Caso {
    const char* metodo;  // nullptr: no configuration row
    int colunaNotas;
  };
  // Lower-case metodo_c and a missing row both print the invoice number at column 32, as METODO_E
  // does. Only the exact text METODO_C moves it to 24, and MetodoC() agrees with that in each
  // case.
  for (const Caso& caso : {Caso{"METODO_C", 24}, Caso{"METODO_E", 32}, Caso{"metodo_c", 32}, Caso{nullptr, 32}}) {
    Corpos f;
    f.Metodo(caso.metodo);
    f.ImprimeBloco(ImprimirCorpoCertificadoA);
    EXPECT_EQ(f.Texto(23, caso.colunaNotas), "500") << (caso.metodo ? caso.metodo : "no row");
    EXPECT_EQ(certificado::MetodoC(), caso.colunaNotas == 24);
  }
}

// What block B prints for an invoice of a company, with one consignee: it prints no totals.
struct TEmpresa {
  QString notas, cidade, razao, estabelecimento;
  bool dados;  // the company prints its own data
};
// Company 1 prints its own data. Company 2 does not, so block B shows its establishment joined to
// the typed S.I.F. instead.
const TEmpresa Empresa1 = {"500", "Campo Grande", Matriz, "Unidade Campo Grande", true};
const TEmpresa Empresa2 = {"700", "Dourados", Filial, "Unidade Dourados", false};

void CorpoB(TPaginaImpressa& p, const TEmpresa& e) {
  p.insert(p.end(), {{38, 25, e.notas, E},
                     {38, 83, "1", E},
                     {38, 135, "0 GRAUS", E},
                     {41, 34, e.cidade + " - MS", E},
                     {41, 101, e.razao, E},
                     {42, 103, Consignatario, E},
                     {43, 100, e.razao, E},
                     {44, 98, "Curitiba - PR", E},
                     {45, 48, "14:30:00", E},
                     {46, 30, "L-77", E},
                     {47, 99, "03", E},
                     {51, 68, AlinhaDireita(e.cidade, 24) + ",", D},
                     {51, 114, "05", D},
                     {51, 125, "Março", D},
                     {51, 151, "2026", D}});
  if (e.dados)
    p.insert(p.end(), {{43, 41, "S.I.F. 5173", E}, {43, 41, e.razao, E}, {44, 33, "Rodoviário - CAMINHAO", E}});
  else
    p.insert(p.end(), {{43, 41, e.estabelecimento + "- S.I.F 9999", E}, {44, 33, "CAMINHAO", E}});
}

// Block B without the plant's data: the establishment with the typed S.I.F.; with it, the plant's
// number and the company's name one over the other.
TEST(CorposDosCertificados, BlockBWithEachFlag) {
  {
    Corpos semDados;
    semDados.ImprimeBloco(ImprimirCorpoCertificadoB, 2);
    TPaginaImpressa esperada;
    CorpoB(esperada, Empresa2);
    EXPECT_EQ(semDados.Pagina(0), Ordenada(esperada));
  }
  Corpos comDados;
  // The third argument sets several consignees, so consignee and destination read DIVERSOS instead
  // of CorpoB's values. For that reason this page is checked cell by cell.
  comDados.ImprimeBloco(ImprimirCorpoCertificadoB, 1, true);
  // The raw placements are read because two cells share 43, 41, and their order in the page is the
  // order they were printed.
  const rdprint::Page& pagina = comDados.sink.documents.back().pages[0];
  std::vector<QString> na43;
  for (const rdprint::Placement& p : pagina)
    if (p.line == 43 && p.column == 41) na43.push_back(p.text);
  EXPECT_EQ(na43, (std::vector<QString>{"S.I.F. 5173", Matriz}));  // the name second
  EXPECT_EQ(comDados.Texto(44, 33), "Rodoviário - CAMINHAO");
  EXPECT_EQ(comDados.Texto(42, 103), "DIVERSOS");
  EXPECT_EQ(comDados.Texto(44, 98), "DIVERSOS");
}

// For both companies the guide's block B must print a page equal, cell for cell, to the
// certificate's block B.
TEST(CorposDasGuias, BlockBIsTheCertificatesBlockB) {
  for (int chave : {1, 2}) {
    TPaginaImpressa doCertificado;
    {
      Corpos certificado;
      certificado.ImprimeBloco(ImprimirCorpoCertificadoB, chave);
      doCertificado = certificado.Pagina(0);
    }
    Corpos guia;
    guia.ImprimeBloco(ImprimirCorpoGuiaTransitoB, chave);
    EXPECT_EQ(guia.Pagina(0), doCertificado) << chave;
  }
}

TEST(CorposDasGuias, BlockAPlacesTheConsigneeAndDestinationPerColumnSet) {
  struct Caso {
    const char* metodo;
    bool diversos;
    TCelulaImpressa consignatario, destino;
  };
  // The consignee sits at 25, 98 in set C and at 27, 103 in set E. The destination reads DIVERSOS
  // at 27, 92 whenever several consignees are set. Otherwise it is at 27, 92 in set C and at 29,
  // 96 in set E.
  for (const Caso& caso : {Caso{"METODO_C", true, {25, 98, "DIVERSOS", E}, {27, 92, "DIVERSOS", E}},
                           Caso{"METODO_C", false, {25, 98, Consignatario, E}, {27, 92, "Curitiba - PR", E}},
                           Caso{"METODO_E", true, {27, 103, "DIVERSOS", E}, {27, 92, "DIVERSOS", E}},
                           Caso{"METODO_E", false, {27, 103, Consignatario, E}, {29, 96, "Curitiba - PR", E}}}) {
    Corpos f;
    f.Metodo(caso.metodo);
    f.ImprimeBloco(ImprimirCorpoGuiaTransitoA, 1, caso.diversos);
    const TPaginaImpressa p = f.Pagina(0);
    EXPECT_NE(std::find(p.begin(), p.end(), caso.consignatario), p.end()) << caso.metodo << caso.diversos;
    EXPECT_NE(std::find(p.begin(), p.end(), caso.destino), p.end()) << caso.metodo << caso.diversos;
  }
  // set C adds the origin with the typed S.I.F. and the city before the date
  Corpos f;
  f.Metodo("METODO_C");
  f.ImprimeBloco(ImprimirCorpoGuiaTransitoA, 2);
  EXPECT_EQ(f.Texto(26, 41), "Unidade Dourados- S.I.F 9999");
  EXPECT_EQ(f.Texto(32, 25), AlinhaDireita("Dourados", 24) + ",");
  EXPECT_EQ(f.Texto(27, 30), "CAMINHAO");
  EXPECT_EQ(f.Texto(32, 77), "05");
}

TEST(CorposDasGuias, BlockCWithTheIssueDateAndTheTypedEstablishment) {
  {
    Corpos f;
    f.ImprimeBloco(ImprimirCorpoGuiaTransitoC);
    // Unlike blocks A and B, the date line here is the issue date, 09 Dezembro 2025, not the fixed
    // clock's date.
    const TPaginaImpressa esperada = {{24, 25, "500", E},
                                      {24, 55, "1", E},
                                      {24, 71, Peso(1234.5), E},
                                      {24, 89, Quantidade(12), E},
                                      {24, 107, "0 GRAUS", E},
                                      {27, 28, "Campo Grande - MS", E},
                                      {27, 88, Matriz, E},
                                      {29, 90, Matriz, E},
                                      {29, 36, "Unidade Campo Grande- S.I.F 9999", E},
                                      {29, 37, "Campo Grande", E},
                                      {29, 103, Matriz, E},
                                      {28, 26, "TRASKEL - S.I.F.: 6058", E},
                                      {28, 90, Consignatario, E},
                                      {29, 47, "S.I.F. 6058", E},
                                      {29, 103, Matriz, E},
                                      {30, 39, "Rodoviário - CAMINHAO", E},
                                      {30, 87, "Curitiba - PR", E},
                                      {31, 38, "14:30:00", E},
                                      {31, 89, "L-77", E},
                                      {32, 78, "03", E},
                                      {35, 28, AlinhaDireita("Campo Grande", 24) + ",", D},
                                      {35, 73, "09", D},
                                      {35, 96, "Dezembro", D},
                                      {35, 121, "2025", D}};
    EXPECT_EQ(f.Pagina(0), Ordenada(esperada));
  }
  // blanks typed in the establishment are printed as typed; the plant's data left out
  Corpos b;
  // Three blanks are not treated as an empty establishment: they print as typed. For company 2 the
  // plant's S.I.F. cell at 29, 47 stays empty.
  b.form.edtEstabelecimentoOrigem->Text = "   ";
  b.ImprimeBloco(ImprimirCorpoGuiaTransitoC, 2);
  EXPECT_EQ(b.Texto(29, 36), "   ");
  EXPECT_EQ(b.Texto(30, 27), "CAMINHAO");
  EXPECT_EQ(b.Texto(29, 47), "");
}

// The form's column offset moves every column of every block, and no line.
TEST(Corpos, TheColumnOffsetMovesEveryColumnAndNoLine) {
  // Each block, in both column sets, prints once without and once with an offset of -7. Moving
  // every expected column by -7 must give the second page exactly, with every line unchanged.
  for (auto bloco : {ImprimirCorpoCertificadoA, ImprimirCorpoCertificadoB, ImprimirCorpoGuiaTransitoA,
                     ImprimirCorpoGuiaTransitoB, ImprimirCorpoGuiaTransitoC}) {
    for (const char* metodo : {"METODO_C", "METODO_E"}) {
      TPaginaImpressa movida;
      {
        Corpos semDeslocamento;
        semDeslocamento.Metodo(metodo);
        semDeslocamento.ImprimeBloco(bloco);
        movida = semDeslocamento.Pagina(0);
      }
      Corpos comDeslocamento;
      comDeslocamento.Metodo(metodo);
      comDeslocamento.form.DeslocamentoColuna = -7;
      comDeslocamento.ImprimeBloco(bloco);
      // Index 1 of a cell is its column.
      for (auto& celula : movida) std::get<1>(celula) -= 7;
      EXPECT_EQ(comDeslocamento.Pagina(0), Ordenada(movida)) << metodo;
      // Keeps the comparison from passing on two empty pages.
      EXPECT_FALSE(movida.empty());
    }
  }
}

// Quelbra's item columns in set E.
const std::vector<int> ColunasQuelbra = {15, 76, 97, 113};

// Quelbra without "METODO_C": items from line 12 at the table's columns, 10 a page.
TEST(CasosQuelbra, PagesOfTheRowFamily) {
  // Quelbra wraps the memo at 126 characters a row, and its asterisk row is 70 wide.
  const QString a126 = QString(126, u'a'), b126 = QString(126, u'b');
  const QString asteriscos = QString(70, u'*');
  struct Caso {
    const char* nome;
    int itens;
    QString memo;
    std::vector<TPaginaImpressa> paginas;
  };
  auto pagina = [](int de, int ate, std::vector<TCelulaImpressa> outras, int totDe, int totAte) {
    TPaginaImpressa p(outras.begin(), outras.end());
    ItensEsperados(p, 12, de, ate, ColunasQuelbra, 0);
    CorpoA(p, PesoDosItens(totDe, totAte), QuantidadeDosItens(totDe, totAte));
    return Ordenada(p);
  };
  const TCelulaImpressa continua = {21, 125, "CONTINUA...", E};
  const std::vector<Caso> casos = {
      {"a full page, no memo: no asterisk row, no further page", 10, "", {pagina(1, 10, {}, 1, 10)}},
      {"one line free: the asterisk row", 9, "", {pagina(1, 9, {{21, 15, asteriscos, D}}, 1, 9)}},
      {"a full page and a memo: the rows on a page of zero totals",
       10,
       "abc",
       {pagina(1, 10, {continua}, 1, 10), pagina(1, 0, {{12, 15, "abc", E}}, 1, 0)}},
      {"the 11th item", 11, "", {pagina(1, 10, {continua}, 1, 10), pagina(11, 11, {{13, 15, asteriscos, D}}, 11, 11)}},
      {"a memo of blank lines adds no page", 10, " \r\n\r\n ", {pagina(1, 10, {}, 1, 10)}},
      {"one character is one row", 3, "x", {pagina(1, 3, {{15, 15, asteriscos, D}, {16, 15, "x", E}}, 1, 3)}},
      {"126 characters, one row", 3, a126, {pagina(1, 3, {{15, 15, asteriscos, D}, {16, 15, a126, E}}, 1, 3)}},
      {"253 characters: the 253rd on a third row",
       3,
       a126 + b126 + "c",
       {pagina(1, 3, {{15, 15, asteriscos, D}, {16, 15, a126, E}, {17, 15, b126, E}, {18, 15, "c", E}}, 1, 3)}},
      {"a break among the rows: the mark on the last item's line",
       8,
       a126 + b126,
       {pagina(1, 8, {{20, 15, asteriscos, D}, {21, 15, a126, E}, {19, 125, "CONTINUA...", E}}, 1, 8),
        pagina(1, 0, {{12, 15, b126, E}}, 1, 0)}},
  };
  for (const Caso& caso : casos) {
    Corpos f;
    f.Metodo("METODO_E");
    f.Itens(caso.itens);
    f.form.Memo1->Text = caso.memo;
    f.Imprime(ImprimeCertificadoAvulsoQuelbra);
    f.ConferePaginas(caso.paginas, caso.nome);
  }
}

TEST(CasosSobreCorpo, TheMethodMovesTheItemArea) {
  struct Caso {
    TRotina rotina;
    const char* metodo;
    int F;
    std::vector<int> colunas;
  };
  // Set C moves quelbra's first line to 13 and its columns 10 to the left. Faltero starts at 11, 5
  // columns to the left. Traskel and gorvin each have their own first line and columns.
  for (const Caso& caso : {Caso{ImprimeCertificadoAvulsoQuelbra, "METODO_C", 13, {5, 66, 87, 103}},
                           Caso{ImprimeCertificadoAvulsoQuelbra, "METODO_E", 12, {15, 76, 97, 113}},
                           Caso{ImprimeGuiaTransitoAvulsoFaltero, "METODO_C", 11, {10, 71, 92, 108}},
                           Caso{ImprimeGuiaTransitoAvulsoFaltero, "METODO_E", 12, {15, 76, 97, 113}},
                           Caso{ImprimeGuiaTransitoAvulsoTraskel, "METODO_C", 14, {5, 70, 86, 110}},
                           Caso{ImprimeCertificadoAvulsoGorvin, "METODO_C", 15, {7, 93, 113, 130}}}) {
    Corpos f;
    f.Metodo(caso.metodo);
    f.Itens(1);
    f.Imprime(caso.rotina);
    TPaginaImpressa esperados;
    ItensEsperados(esperados, caso.F, 1, 1, caso.colunas, 0);
    const TPaginaImpressa p = f.Pagina(0);
    // Only presence is checked, so the page's other cells do not matter here.
    for (const TCelulaImpressa& c : esperados)
      EXPECT_NE(std::find(p.begin(), p.end(), c), p.end()) << caso.metodo << " " << std::get<1>(c);
  }
}

// Traskel's rows of 119: each begins where the one before ended.
TEST(Traskel, RowsLoseAndRepeatNoCharacterAndTheMarksHaveTheirColumns) {
  {
    Corpos f;
    QString memo;
    // 240 letters cycling a to z, so any lost or repeated character shifts the later rows and
    // fails the mid comparisons.
    for (int i = 0; i < 240; ++i) memo += QChar(u'a' + i % 26);
    f.Itens(3);
    f.form.Memo1->Text = memo;
    f.Imprime(ImprimeGuiaTransitoAvulsoTraskel);
    ASSERT_EQ(f.Paginas(), 1u);
    EXPECT_EQ(f.Texto(17, 5), QString(74, u'*'));
    EXPECT_EQ(f.Texto(18, 12), memo.mid(0, 119));
    EXPECT_EQ(f.Texto(19, 12), memo.mid(119, 119));
    EXPECT_EQ(f.Texto(20, 12), memo.mid(238));
  }
  // a full page and a memo: the break before the asterisk row marks column O + 63
  Corpos g;
  g.Itens(10);
  g.form.Memo1->Text = "obs";
  g.Imprime(ImprimeGuiaTransitoAvulsoTraskel);
  ASSERT_EQ(g.Paginas(), 2u);
  EXPECT_EQ(g.Texto(23, 60, 0), "CONTINUA...");
  EXPECT_EQ(g.Texto(14, 12, 1), "obs");
}

// A print of an empty item query shows nothing of the document the form printed before.
TEST(CasosSobreCorpo, AnEmptyReportShowsNoEarlierDocumentsValues) {
  // These fields hold an earlier document's values. A print with no items must show zero totals
  // and leave the consignee, DIVERSOS and destination places empty.
  Corpos f;
  f.Metodo("METODO_E");
  f.form.ConsignatarioInicial = "Documento anterior";
  f.form.DestinoInicial = "Cidade anterior";
  f.form.TotalPeso = 999;
  f.form.TotalQuantidade = 99;
  f.form.ConsignatariosDiversos = true;
  f.Imprime(ImprimeCertificadoAvulsoQuelbra);
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(f.Texto(23, 76), Peso(0));
  EXPECT_EQ(f.Texto(23, 97), Quantidade(0));
  EXPECT_EQ(f.Texto(26, 95), "");
  EXPECT_EQ(f.Texto(27, 103), "");  // no "DIVERSOS"
  EXPECT_EQ(f.Texto(29, 96), "");
}

// With the -5 passed to ItensEsperados these land at 7, 93, 113 and 130, as in
// TheMethodMovesTheItemArea.
const std::vector<int> ColunasGorvin = {12, 98, 118, 135};

TEST(CasosGorvin, TheMemoPrintsInStripsAfterTheItemsOnEveryPage) {
  const QString cheia = QString(150, u'*');
  QString longo;
  // Words are appended until there are at least 4500 characters, which is more than the 19 strips
  // left after three items can hold.
  for (int i = 0; longo.size() < 30 * 150; ++i) longo += QStringLiteral("palavra%1 ").arg(i);
  struct Caso {
    const char* nome;
    TRotina rotina;
    int itens;
    QString memo;
    // per page: the items and the strips, from the line after the items
    std::vector<std::pair<std::pair<int, int>, std::vector<QString>>> paginas;
  };
  // "OBS: " and 146 characters: the last one on a second strip
  const QString m146 = QString(145, u'm') + "z";
  std::vector<QString> longas;
  const QString obsLonga = "OBS: " + JuntaLinhas(longo.trimmed());
  // Strips are 150 wide: "OBS: " and the joined memo, cut every 150 characters, with the last one
  // padded with asterisks.
  for (int i = 0; i < obsLonga.size(); i += 150) {
    const QString faixa = obsLonga.mid(i, 150);
    longas.push_back(faixa + QString(150 - faixa.size(), u'*'));
  }
  ASSERT_GT(longas.size(), 19u);
  const std::vector<QString> pagina1(longas.begin(), longas.begin() + 19);
  std::vector<QString> pagina2(longas.begin() + 19, longas.end());
  while (pagina2.size() < 22) pagina2.push_back(cheia);
  // "OBS: " and 145 m's make exactly 150, so the z opens the second strip.
  std::vector<QString> tresItens = {"OBS: " + QString(145, u'm'), "z" + QString(149, u'*')};
  while (tresItens.size() < 19) tresItens.push_back(cheia);
  // A blank memo prints no strip, yet the 19 free lines still get asterisk rows.
  std::vector<QString> vazia(19, cheia);
  std::vector<QString> so(1, "OBS: obs" + QString(142, u'*'));
  while (so.size() < 22) so.push_back(cheia);
  const std::vector<Caso> casos = {
      {"two strips, the second with the last character",
       ImprimeCertificadoAvulsoGorvin,
       3,
       m146,
       {{{1, 3}, tresItens}}},
      {"a memo of blanks: no strip, the lines filled", ImprimeCertificadoAvulsoGorvin, 3, " \r\n ", {{{1, 3}, vazia}}},
      {"a full page: the certificate's strips on a page of zero totals",
       ImprimeCertificadoAvulsoGorvin,
       22,
       "obs",
       {{{1, 22}, {}}, {{1, 0}, so}}},
      {"a full page: the guide marks it", ImprimeGuiaTransitoAvulsoGorvin, 22, "obs", {{{1, 22}, {}}, {{1, 0}, so}}},
      {"a full page and a blank memo: no further page", ImprimeGuiaTransitoAvulsoGorvin, 22, "\r\n", {{{1, 22}, {}}}},
      {"a long memo runs on to a page of zero totals",
       ImprimeCertificadoAvulsoGorvin,
       3,
       longo,
       {{{1, 3}, pagina1}, {{1, 0}, pagina2}}},
  };
  for (const Caso& caso : casos) {
    Corpos f;
    f.Itens(caso.itens);
    f.form.Memo1->Text = caso.memo;
    f.Imprime(caso.rotina);
    ASSERT_EQ(f.Paginas(), caso.paginas.size()) << caso.nome;
    for (std::size_t n = 0; n < caso.paginas.size(); ++n) {
      const auto& [itens, faixas] = caso.paginas[n];
      TPaginaImpressa p;
      ItensEsperados(p, 15, itens.first, itens.second, ColunasGorvin, -5);
      int linha = 15 + std::max(0, itens.second - itens.first + 1);
      for (const QString& faixa : faixas) p.push_back({linha++, 7, faixa, E});
      CorpoB(p, Empresa1);
      // Only the guide marks a page that continues, at 36, 120, and never on the last page. The
      // certificate prints no mark.
      const bool guiaMarca = caso.rotina == ImprimeGuiaTransitoAvulsoGorvin && n + 1 < caso.paginas.size();
      if (guiaMarca) p.push_back({36, 120, "CONTINUA...", E});
      EXPECT_EQ(f.Pagina(n), Ordenada(p)) << caso.nome << " page " << n + 1;
    }
  }
}

TEST(Exportacoes, ThePrintsOverTheBodyBlocksAreExportedUnderTheirOrdinals) {
  // Each print is checked under its export name and ordinal, with the count given last.
  ConfereExportacao<Corpos>("ex_impressao_certificado_sanitario_quelbra", 102, ImprimeCertificadoAvulsoQuelbra, 11);
  ConfereExportacao<Corpos>("ex_impressaoGuiaTransitoFaltero", 89, ImprimeGuiaTransitoAvulsoFaltero, 13);
  ConfereExportacao<Corpos>("ex_impressao_guia_transito_traskel", 90, ImprimeGuiaTransitoAvulsoTraskel, 11);
  ConfereExportacao<Corpos>("ex_impressao_certificado_sanitario_gorvin", 103, ImprimeCertificadoAvulsoGorvin, 23);
  ConfereExportacao<Corpos>("ex_impressao_guia_transito_gorvin", 86, ImprimeGuiaTransitoAvulsoGorvin, 23);
}

}  // namespace
