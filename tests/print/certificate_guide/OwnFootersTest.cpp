// The prints with footers of their own, each page compared whole: nebrant's certificate (edible and
// inedible forms) and guide, faltero_wemblo's guide over the row family.
#include "AsteriskFixture.h"

#include "core/TextRoutines.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"

#include <gtest/gtest.h>

namespace {

using namespace talvo;

const TLugaresTeste RodapeComestivel = {{{25, 23}, {25, 56}, {25, 73}, {25, 93}, {25, 110}, {27, 34}, {27, 90},
                                         {28, 34}, {28, 90}, {29, 34}, {29, 90}, {30, 34},  {30, 90}, {31, 34},
                                         {31, 90}, {33, 72}, {35, 63}, {35, 95}, {35, 108}, {35, 131}}};
const TLugaresTeste RodapeNaoComestivel = {{{25, 23}, {25, 56}, {25, 77}, {25, 97}, {25, 114}, {0, 0},   {27, 90},
                                            {0, 0},   {28, 90}, {0, 0},   {29, 90}, {0, 0},    {30, 90}, {31, 34},
                                            {31, 90}, {0, 0},   {0, 0},   {35, 76}, {35, 104}, {35, 122}}};
const TLugaresTeste RodapeGuiaNebrant = {{{26, 20}, {26, 53}, {26, 77}, {26, 97}, {26, 114}, {28, 34}, {28, 90},
                                          {29, 34}, {29, 90}, {30, 34}, {30, 90}, {31, 34},  {31, 90}, {32, 34},
                                          {32, 90}, {34, 70}, {0, 0},   {36, 95}, {36, 108}, {36, 131}}};

const TFormaTeste Comestivel{15, 10, {5, 73, 93, 110}, -1, 132, 5, RodapeComestivel, QuantidadeDoCertificado};
const TFormaTeste NaoComestivel{
    12, 12, {5, 77, 97, 114}, -1, 132, 5, RodapeNaoComestivel, QuantidadeDoCertificado, "TAMBORES"};
const TFormaTeste GuiaNebrant{15, 10, {5, 77, 97, 114}, -1, 133, 5, RodapeGuiaNebrant, QuantidadeDaGuia};

// The certificate's footers show the two totals the host keeps, whatever the page holds.
TValoresRodape DoCertificado() {
  // The totals 1234.5 and 7 are the values the cases set on the form's TotalAdicional2 and
  // TotalAdicional1, so every page repeats them. The city is right-aligned in 30 columns.
  TValoresRodape v;
  v.totais = {Peso(1234.5), QuantidadeDoCertificado(7)};
  v.cidade = AlinhaDireita("Campo Grande,", 30);
  return v;
}

// The continuation mark; the cases place it at column 124 on the certificate, and at 124 or 139 on
// the guide.
TCelulaImpressa Continua(int linha, int coluna) { return {linha, coluna, "CONTINUA...", E}; }

TEST(CasosNebrant, CertificatePagesOfEachForm) {
  // c and n build the expected page of each form from these footer values. c(1, 10, ...) holds
  // items 1 to 10, and c(1, 0, ...) holds no item, only its memo strip.
  const TPagina c = Pagina(Comestivel, DoCertificado()), n = Pagina(NaoComestivel, DoCertificado());
  const TRotina r = ImprimeCertificadoAvulsoNebrant;
  ConfereCasos(
      {
          {"edible, 10 items: lines 15 to 24, the footer from line 25", r, 10, "", {c(1, 10, {}, {})}},
          {"edible, 11 items", r, 11, "", {c(1, 10, {}, {Continua(24, 124)}), c(11, 11, {}, {})}},
          {"edible, 10 items and a memo: the mark on line 25",
           r,
           10,
           "x",
           {c(1, 10, {}, {Continua(25, 124)}), c(1, 0, {Faixa("OBS: x", 132)}, {})}},
          {"inedible, 12 items: lines 12 to 23, the footer from line 25", r, 12, "", {n(1, 12, {}, {})}, 0, 20},
          {"inedible, 13 items", r, 13, "", {n(1, 12, {}, {Continua(23, 124)}), n(13, 13, {}, {})}, 0, 20},
          {"inedible, 12 items and a memo: the footer moved the line, the mark on line 25 too",
           r,
           12,
           "x",
           {n(1, 12, {}, {Continua(25, 124)}), n(1, 0, {Faixa("OBS: x", 132)}, {})},
           0,
           20},
      },
      [](Asteriscos& f) {
        f.form.TotalAdicional1 = 7;
        f.form.TotalAdicional2 = 1234.5;
      });
}

// The guide marks a full last page at column 140 before its strips, and leaves a break among them
// unmarked; a memo of blank lines begins no page.
TEST(CasosNebrant, AFullLastPageIsMarkedBeforeTheStripsAndABlankMemoBeginsNoPage) {
  // m128 is 128 m's and a z, so with the "OBS: " prefix the memo is 134 characters. The ninth
  // item's page takes the prefix and the 128 m's, and the z goes alone to a second page.
  const TPagina g = Pagina(GuiaNebrant);
  const QString m128 = QString(128, u'm') + "z";
  const TRotina r = ImprimeGuiaTransitoAvulsoNebrant;
  ConfereCasos({
      {"10 items, no memo", r, 10, "", {g(1, 10, {}, {})}},
      {"10 items and a memo", r, 10, "obs", {g(1, 10, {}, {Continua(24, 139)}), g(1, 0, {Faixa("OBS: obs", 133)}, {})}},
      {"10 items and a memo of blank lines", r, 10, " \r\n\r\n", {g(1, 10, {}, {})}},
      {"11 items and a memo",
       r,
       11,
       "obs",
       {g(1, 10, {}, {Continua(24, 124)}), g(11, 11, {Faixa("OBS: obs", 133)}, {})}},
      {"9 items and 134 characters: the last on the next page, unmarked",
       r,
       9,
       m128,
       {g(1, 9, {"OBS: " + m128.left(128)}, {}), g(1, 0, {Faixa("z", 133)}, {})}},
  });
}

// The transport text on the plant's own data (invoice 1) or not (invoice 2), and the S.I.F. line.
TEST(CasosNebrant, TransportTexts) {
  struct Caso {
    int chave;
    QString meio, placa, transporte;
  };
  // chave picks invoice 1, with the plant's own data, or invoice 2, without it. With data the text
  // always starts with RODOVIARIO; without data, RODOVIARIO appears only when a plate stands with
  // no means of transport. In both cases a means or plate made only of blanks counts as empty.
  const std::vector<Caso> casos = {
      {1, "", "", "RODOVIARIO"},
      {1, "CAMINHAO", "", "RODOVIARIO - CAMINHAO"},
      {1, "", "ABC-1234", "RODOVIARIO - ABC-1234"},
      {1, "CAMINHAO", "ABC-1234", "RODOVIARIO - CAMINHAO - ABC-1234"},
      {1, "  ", " ", "RODOVIARIO"},
      {2, "", "", ""},
      {2, "CAMINHAO", "", "CAMINHAO"},
      {2, "", "ABC-1234", "RODOVIARIO - ABC-1234"},
      {2, "CAMINHAO", "ABC-1234", "CAMINHAO - ABC-1234"},
      {2, " ", "  ", ""},
  };
  for (const Caso& caso : casos) {
    for (TRotina rotina : {ImprimeGuiaTransitoAvulsoNebrant, ImprimeCertificadoAvulsoNebrant}) {
      Asteriscos f;
      f.Itens(1, 10, caso.chave);
      f.form.edMeioTransporte->Text = caso.meio;
      f.form.edPlaca->Text = caso.placa;
      f.Imprime(rotina, caso.chave);
      // The guide's transport line is one below the certificate's (31 against 30), and both print
      // the S.I.F. line directly above it.
      const int linha = rotina == ImprimeGuiaTransitoAvulsoNebrant ? 31 : 30;
      const std::string nome =
          (caso.meio + "/" + caso.placa).toStdString() + " of invoice " + std::to_string(caso.chave);
      EXPECT_EQ(f.Texto(linha, 33), caso.transporte) << nome;
      EXPECT_EQ(f.Texto(linha - 1, 33), caso.chave == 1 ? "TALVO - S.I.F 1234" : "Unidade Dourados- S.I.F 9999")
          << nome;
    }
  }
}

// Beside it on the brand line, the first consignee.
TEST(CasosNebrant, ABlankBrandPrintsTheEditionsMark) {
  for (TRotina rotina : {ImprimeGuiaTransitoAvulsoNebrant, ImprimeCertificadoAvulsoNebrant}) {
    Asteriscos f;
    // Clearing MARCA on every invoice leaves the brand blank, so the edition's mark SIF 6935 takes
    // its place.
    f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET MARCA = NULL");
    f.Itens(1);
    f.Imprime(rotina);
    const int linha = rotina == ImprimeGuiaTransitoAvulsoNebrant ? 29 : 28;
    EXPECT_EQ(f.Texto(linha, 33), "SIF 6935");
    EXPECT_EQ(f.Texto(linha, 89), Consignatario);
  }
}

// Faltero_wemblo's footer at its fixed lines, 5 columns to the left: the plant's city and name and
// the plate with its own data, the means of transport without.
void RodapeFalteroWemblo(TPaginaImpressa& p, bool dados, double peso, double quantidade) {
  // dados chooses between invoice 1's plant data in Campo Grande and the Dourados branch. The
  // cells are listed here unsorted, and the page builder sorts them with Ordenada.
  const QString cidade = dados ? "Campo Grande" : "Dourados";
  const QString empresa = dados ? Matriz : "Frigorífico Teste Filial";
  p.insert(p.end(), {{24, 20, dados ? "500" : "700", E},
                     {24, 50, "1", E},
                     {24, 68, Peso(peso), E},
                     {24, 91, Quantidade(quantidade), E},
                     {24, 107, "0 GRAUS", E},
                     {26, 21, cidade + " - MS", E},
                     {26, 84, empresa, E},
                     {28, 84, empresa.left(35), E},
                     {28, 22, "Unidade " + cidade + "- S.I.F 9999", E},
                     {27, 20, "FALTERO", E},
                     {27, 85, Consignatario, E},
                     {29, 21, dados ? "Rodoviário - ABC-1234" : "CAMINHAO", E},
                     {29, 82, "Curitiba - PR", E},
                     {30, 31, "14:30:00", E},
                     {30, 82, "L-77", E},
                     {31, 55, "03", E},
                     {34, 20, AlinhaDireita(cidade, 24) + ",", D},
                     {34, 70, "05", D},
                     {34, 90, NomeMes(3), D},
                     {34, 115, "26", D}});
  if (dados) p.insert(p.end(), {{28, 32, cidade, E}, {28, 22, empresa.left(35), E}});
}

TEST(CasosFalteroWemblo, PagesOverItsOwnFooter) {
  const QString asteriscos = QString(70, u'*');
  const QString a126 = QString(126, u'a');
  auto pagina = [](bool dados, int de, int ate, std::vector<TCelulaImpressa> outras) {
    TPaginaImpressa p(outras.begin(), outras.end());
    ItensEsperados(p, 11, de, ate, {7, 73, 97, 113}, -5);
    RodapeFalteroWemblo(p, dados, PesoDosItens(de, ate), QuantidadeDosItens(de, ate));
    return Ordenada(p);
  };
  const TRotina r = ImprimeGuiaTransitoAvulsoFalteroWemblo;
  ConfereCasos({
      {"the plant's own data", r, 1, "", {pagina(true, 1, 1, {{12, 3, asteriscos, D}})}},
      {"without them", r, 1, "", {pagina(false, 1, 1, {{12, 3, asteriscos, D}})}, 0, 10, 2},
      {"12 items: no asterisk row", r, 12, "", {pagina(true, 1, 12, {})}},
      {"13 items",
       r,
       13,
       "",
       {pagina(true, 1, 12, {{22, 120, "CONTINUA...", E}}), pagina(true, 13, 13, {{12, 3, asteriscos, D}})}},
      {"127 characters in two rows",
       r,
       8,
       a126 + "b",
       {pagina(true, 1, 8, {{19, 3, asteriscos, D}, {20, 10, a126, E}, {21, 10, "b", E}})}},
  });
}

// 88 is the ordinal the library's export table must list for this name.
TEST(Exportacoes, FalteroWemblosGuideIsExportedUnderItsOrdinal) {
  ConfereExportacao<Asteriscos>("ex_impressao_guia_transito_faltero_wemblo", 88, ImprimeGuiaTransitoAvulsoFalteroWemblo,
                                13);
}

}  // namespace
