// The asterisk-filled family, each page compared whole: yelvaro's, kostrab's and dunvel_alimentos'
// certificates and guides, nebrant's certificate and guide with their own footers.
#include "AsteriskFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/certificate_guide/asterisk/AsteriskEditions.h"

#include <gtest/gtest.h>

namespace {

using namespace talvo;

// The places of the footers, as the forms have them (line 0: not printed).
const TLugaresTeste RodapeYelvaro = {{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90},
                                      {35, 34}, {35, 90}, {36, 34}, {36, 90}, {38, 34},  {38, 90}, {39, 34},
                                      {39, 90}, {40, 61}, {0, 0},   {44, 76}, {44, 100}, {44, 120}}};
const TLugaresTeste RodapeGuiaYelvaro = {{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90},
                                          {35, 34}, {35, 90}, {36, 34}, {36, 90}, {38, 34},  {38, 90}, {39, 34},
                                          {39, 90}, {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130}}};
const TLugaresTeste RodapeKostrab = {{{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93},
                                      {27, 24}, {27, 94}, {28, 28}, {28, 93}, {29, 25},  {29, 92}, {30, 29},
                                      {30, 93}, {31, 61}, {0, 0},   {33, 95}, {33, 105}, {33, 134}}};
// The two guide layouts chosen by the host's selector; in both, every footer place is printed.
const TLugaresTeste RodapeGuiaKostrabA = {{{29, 32},  {29, 63},  {29, 70}, {29, 90},  {29, 114}, {31, 27}, {31, 98},
                                           {33, 26},  {33, 103}, {35, 35}, {35, 102}, {37, 28},  {37, 97}, {39, 36},
                                           {39, 100}, {41, 75},  {49, 50}, {49, 92},  {49, 103}, {49, 134}}};
const TLugaresTeste RodapeGuiaKostrabB = {{{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92},
                                           {28, 30}, {28, 97}, {29, 37}, {29, 95}, {31, 30},  {31, 90}, {32, 39},
                                           {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}}};
const TLugaresTeste RodapeDunvel = {{{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87},
                                     {27, 23}, {27, 89}, {28, 32}, {28, 88}, {29, 25},  {29, 84}, {30, 32},
                                     {30, 87}, {31, 64}, {0, 0},   {34, 87}, {34, 95},  {34, 132}}};
const TLugaresTeste RodapeGuiaDunvel = {{{24, 33},  {24, 64},  {24, 75}, {24, 95},  {24, 119}, {25, 36}, {25, 100},
                                         {26, 34},  {26, 104}, {27, 44}, {27, 102}, {28, 36},  {28, 97}, {29, 45},
                                         {29, 101}, {30, 87},  {33, 38}, {33, 84},  {33, 95},  {33, 132}}};

// Certificates print the page's quantity in three decimals in 9; guides as the item rows.
const TFormaTeste Yelvaro{14, 16, {5, 76, 97, 110}, 0, 132, 5, RodapeYelvaro, QuantidadeDoCertificado};
const TFormaTeste GuiaYelvaro{14, 16, {5, 76, 97, 110}, 0, 132, 5, RodapeGuiaYelvaro, QuantidadeDaGuia};
const TFormaTeste Kostrab{14, 10, {5, 78, 95, 111}, 0, 132, 5, RodapeKostrab, QuantidadeDoCertificado};
const TFormaTeste GuiaKostrabA{16, 12, {8, 70, 90, 114}, 0, 128, 8, RodapeGuiaKostrabA, QuantidadeDaGuia};
const TFormaTeste GuiaKostrabB{15, 9, {8, 70, 90, 110}, 0, 128, 8, RodapeGuiaKostrabB, QuantidadeDaGuia};
const TFormaTeste Dunvel{12, 11, {7, 75, 95, 120}, 0, 130, 7, RodapeDunvel, QuantidadeDoCertificado};
const TFormaTeste GuiaDunvel{12, 12, {13, 75, 95, 119}, 0, 125, 13, RodapeGuiaDunvel, QuantidadeDaGuia};

// Every call here keeps the default column 125; only the line of the mark varies.
TCelulaImpressa Continua(int linha, int coluna = 125) { return {linha, coluna, "CONTINUA...", E}; }

// Letras(3) is abc, and past z the letters wrap to a, so any length is plain letters with nothing
// to trim.
QString Letras(int n) {
  QString texto;
  for (int i = 0; i < n; ++i) texto += QChar(u'a' + i % 26);
  return texto;
}

// "OBS: " and 127 characters fill a strip of 132; one more begins a second strip.
TEST(CasosYelvaro, CertificatePagesAtEachBreak) {
  const QString m127 = Letras(127), m128 = Letras(128);
  const TPagina p = Pagina(Yelvaro);
  ConfereCasos({
      {"16 items, no memo: one full page, no mark", ImprimeCertificadoAvulsoYelvaro, 16, "", {p(1, 16, {}, {})}},
      {"16 items and a memo: the mark where the footer leaves the line, a page of zero totals",
       ImprimeCertificadoAvulsoYelvaro,
       16,
       "abc",
       {p(1, 16, {}, {Continua(33)}), p(1, 0, {Faixa("OBS: abc", 132)}, {})}},
      {"17 items: the mark beside item 16, item 17 on a page of its own totals",
       ImprimeCertificadoAvulsoYelvaro,
       17,
       "",
       {p(1, 16, {}, {Continua(29)}), p(17, 17, {}, {})}},
      {"a strip of exactly 132 on the last body line",
       ImprimeCertificadoAvulsoYelvaro,
       15,
       m127,
       {p(1, 15, {"OBS: " + m127}, {})}},
      {"133 characters: the 133rd on the next page",
       ImprimeCertificadoAvulsoYelvaro,
       15,
       m128,
       {p(1, 15, {"OBS: " + m127}, {Continua(33)}), p(1, 0, {Faixa(m128.right(1), 132)}, {})}},
      {"a memo of blanks and line breaks: no strip, no page",
       ImprimeCertificadoAvulsoYelvaro,
       16,
       "  \r\n \r\n",
       {p(1, 16, {}, {})}},
      {"lines of the memo join with one blank after each",
       ImprimeCertificadoAvulsoYelvaro,
       1,
       " ab \r\n\r\ncd ",
       {p(1, 1, {Faixa("OBS: ab  cd", 132)}, {})}},
  });
}

// The guide breaks a full page of items before its strips, marks that page beside its last item and
// leaves a break among the strips unmarked; each page shows its own totals.
TEST(CasosYelvaro, GuidePagesAtEachBreak) {
  const QString m127 = Letras(127), m128 = Letras(128);
  const TPagina p = Pagina(GuiaYelvaro);
  ConfereCasos({
      {"16 items and a memo: the strips on a second page of zero totals",
       ImprimeGuiaTransitoAvulsoYelvaro,
       16,
       "obs",
       {p(1, 16, {}, {Continua(29)}), p(1, 0, {Faixa("OBS: obs", 132)}, {})}},
      {"16 items and a memo of blank lines: no second page",
       ImprimeGuiaTransitoAvulsoYelvaro,
       16,
       "\r\n  \r\n",
       {p(1, 16, {}, {})}},
      {"16 items, no memo: one page", ImprimeGuiaTransitoAvulsoYelvaro, 16, "", {p(1, 16, {}, {})}},
      {"15 items and two strips: the break among them unmarked",
       ImprimeGuiaTransitoAvulsoYelvaro,
       15,
       m128,
       {p(1, 15, {"OBS: " + m127}, {}), p(1, 0, {Faixa(m128.right(1), 132)}, {})}},
      {"17 items and a memo: item 17 and the strip on the second page",
       ImprimeGuiaTransitoAvulsoYelvaro,
       17,
       "obs",
       {p(1, 16, {}, {Continua(29)}), p(17, 17, {Faixa("OBS: obs", 132)}, {})}},
  });
}

TEST(CasosKostrab, CertificateFooterRightBelowItsTenLines) {
  const TPagina p = Pagina(Kostrab);
  ConfereCasos({
      {"10 items: the totals on line 24", ImprimeCertificadoAvulsoKostrab, 10, "", {p(1, 10, {}, {})}},
      {"11 items: the mark beside item 10",
       ImprimeCertificadoAvulsoKostrab,
       11,
       "",
       {p(1, 10, {}, {Continua(23)}), p(11, 11, {}, {})}},
      {"10 items and a memo: the mark on line 25",
       ImprimeCertificadoAvulsoKostrab,
       10,
       "x",
       {p(1, 10, {}, {Continua(25)}), p(1, 0, {Faixa("OBS: x", 132)}, {})}},
  });
}

// The host's selector: not zero, 12 lines from 16 and the footer to line 49; zero, 9 lines from 15
// and the footer to line 36.
TEST(CasosKostrab, GuideLayoutSelector) {
  const TPagina a = Pagina(GuiaKostrabA), b = Pagina(GuiaKostrabB);
  // The memo is 10 * 128 - 5 letters, so OBS: plus the memo is exactly 1280 characters, which cuts
  // into ten full strips of 128.
  const QString obs = "OBS: " + Letras(10 * 128 - 5);
  std::vector<QString> faixas;
  for (int i = 0; i < 10; ++i) faixas.push_back(obs.mid(i * 128, 128));
  ConfereCasos({
      {"A: 12 items", ImprimeGuiaTransitoAvulsoKostrab, 12, "", {a(1, 12, {}, {})}, 1},
      {"A: 13 items", ImprimeGuiaTransitoAvulsoKostrab, 13, "", {a(1, 12, {}, {Continua(27)}), a(13, 13, {}, {})}, 7},
      {"B: 9 items", ImprimeGuiaTransitoAvulsoKostrab, 9, "", {b(1, 9, {}, {})}, 0},
      {"B: 10 items", ImprimeGuiaTransitoAvulsoKostrab, 10, "", {b(1, 9, {}, {Continua(23)}), b(10, 10, {}, {})}, 0},
      {"B: 5 items and ten strips: four on lines 20 to 23, six from line 15",
       ImprimeGuiaTransitoAvulsoKostrab,
       5,
       obs.mid(5),
       {b(1, 5, {faixas.begin(), faixas.begin() + 4}, {}), b(1, 0, {faixas.begin() + 4, faixas.end()}, {})},
       0},
  });
}

TEST(CasosDunvel, PagesOfTheCertificateAndTheGuide) {
  const TPagina c = Pagina(Dunvel), g = Pagina(GuiaDunvel);
  ConfereCasos({
      {"certificate, 11 items", ImprimeCertificadoAvulsoDunvelAlimentos, 11, "", {c(1, 11, {}, {})}},
      {"certificate, 12 items",
       ImprimeCertificadoAvulsoDunvelAlimentos,
       12,
       "",
       {c(1, 11, {}, {Continua(22)}), c(12, 12, {}, {})}},
      {"certificate, 11 items and a memo",
       ImprimeCertificadoAvulsoDunvelAlimentos,
       11,
       "x",
       {c(1, 11, {}, {Continua(25)}), c(1, 0, {Faixa("OBS: x", 130)}, {})}},
      {"guide, 12 items and a memo",
       ImprimeGuiaTransitoAvulsoDunvelAlimentos,
       12,
       "x",
       {g(1, 12, {}, {Continua(23)}), g(1, 0, {Faixa("OBS: x", 125)}, {})}},
      {"guide, 13 items",
       ImprimeGuiaTransitoAvulsoDunvelAlimentos,
       13,
       "",
       {g(1, 12, {}, {Continua(23)}), g(13, 13, {}, {})}},
  });
}

// The first consignee is cut to 34 characters, on the page and in the form; the guide looks the same
// whatever the host's selector holds.
TEST(CasosDunvel, TheConsigneeCutAndTheSelectorIgnored) {
  const QString longo = "Distribuidora de Carnes Paraná Oeste SA";  // 39 characters
  // For each routine, prints once with selector 0 and once with 1 and requires the two first pages
  // to be equal, while checking the cut name both in the form and on the page.
  for (const auto& [rotina, forma] : {std::pair{TRotina(ImprimeCertificadoAvulsoDunvelAlimentos), &Dunvel},
                                      std::pair{TRotina(ImprimeGuiaTransitoAvulsoDunvelAlimentos), &GuiaDunvel}}) {
    std::vector<TPaginaImpressa> paginas;
    for (int seletor : {0, 1}) {
      Asteriscos f;
      // The update has no condition, so every client row gets the 39-character name before
      // printing.
      f.db.RunScript(QStringLiteral("UPDATE TALVO_FIN.CLIENTE SET RAZAO_SOCIAL = '%1'").arg(longo));
      f.Itens(2);
      f.form.SeletorLayout = seletor;
      f.Imprime(rotina);
      EXPECT_EQ(f.form.ConsignatarioInicial, longo.left(34));
      TValoresRodape valores;
      valores.consignatario = longo.left(34);
      // The footer values are replaced so that the expected page carries the cut name in the
      // consignee place.
      f.ConferePaginas({Pagina(*forma, valores)(1, 2, {}, {})}, "consignee cut");
      paginas.push_back(f.Pagina(0));
    }
    EXPECT_EQ(paginas[0], paginas[1]);
  }
}

// Yelvaro's brand is MARCA, or the edition's own mark when MARCA is blank; kostrab prints MARCA as stored.
TEST(CasosYelvaro, TheDefaultBrandMark) {
  ConfiguracaoDeTeste configuracao("[yelvaro]\nMarca=SIF 4321\n");
  for (TRotina rotina : {ImprimeCertificadoAvulsoYelvaro, ImprimeGuiaTransitoAvulsoYelvaro}) {
    Asteriscos f;
    f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET MARCA = '   '");
    f.Itens(1);
    f.Imprime(rotina);
    EXPECT_EQ(f.Texto(35, 34), "SIF 4321");
  }
  Asteriscos comMarca;
  comMarca.Itens(1);
  comMarca.Imprime(ImprimeCertificadoAvulsoYelvaro);
  EXPECT_EQ(comMarca.Texto(35, 34), "TALVO");
}

TEST(CasosAsteriscos, SealTimeOfZeroLeavesItsPlaceEmpty) {
  Asteriscos f;
  f.form.AdrockDateTimeEdit3->Time = 0;
  f.Itens(1);
  f.Imprime(ImprimeCertificadoAvulsoYelvaro);
  EXPECT_EQ(f.Texto(39, 34), "");
  EXPECT_EQ(f.Texto(39, 90), "L-77");
}

// An invoice without products is refused before anything is printed or written into the form; the
// kostrab and dunvel_alimentos guides run no check and print a page of asterisks.
TEST(CasosAsteriscos, TheProductsCheck) {
  for (TRotina rotina :
       {ImprimeCertificadoAvulsoYelvaro, ImprimeGuiaTransitoAvulsoYelvaro, ImprimeCertificadoAvulsoKostrab,
        ImprimeCertificadoAvulsoDunvelAlimentos, ImprimeCertificadoAvulsoNebrant, ImprimeGuiaTransitoAvulsoNebrant}) {
    // Each checked routine runs twice: with no items, and with two items whose product code has no
    // product row. Both runs must raise EAbort after exactly one message, place nothing, and leave
    // TotalPeso and ConsignatarioInicial at the values set beforehand.
    for (bool semLinhas : {true, false}) {
      Asteriscos f;
      if (!semLinhas) f.Itens(2, 50);  // a product code without a product row
      f.form.TotalPeso = 77;
      f.form.ConsignatarioInicial = "anterior";
      // The routine is called directly here, not through Imprime, so the report is opened with
      // AbreRelatorio before the call and closed with Fechar after the throw.
      f.AbreRelatorio();
      EXPECT_THROW(rotina(f.variavel), rtl::EAbort);
      f.form.RDprint1->Fechar();
      ASSERT_EQ(f.responder.Shown().size(), 1u);
      EXPECT_EQ(f.responder.Shown()[0].text, "Não há produtos para imprimir!");
      EXPECT_EQ(f.Colocacoes(), 0u);
      EXPECT_EQ(f.form.TotalPeso, 77);
      EXPECT_EQ(f.form.ConsignatarioInicial, "anterior");
    }
  }
  // The two guides without the check show no message. They print a single page with no item rows
  // and the SemLinha footer values, while TotalPeso starts at 77.
  for (const auto& [rotina, forma] : {std::pair{TRotina(ImprimeGuiaTransitoAvulsoKostrab), &GuiaKostrabB},
                                      std::pair{TRotina(ImprimeGuiaTransitoAvulsoDunvelAlimentos), &GuiaDunvel}}) {
    Asteriscos f;
    f.form.TotalPeso = 77;
    f.Imprime(rotina);
    EXPECT_TRUE(f.responder.Shown().empty());
    f.ConferePaginas({Pagina(*forma, TValoresRodape::SemLinha())(1, 0, {}, {})}, "no item row");
  }
}

TEST(Exportacoes, TheAsteriskFamilyIsExportedUnderItsOrdinals) {
  // Each export name is checked with its ordinal and routine. For the forms above, the last
  // argument is one more than the form's item lines, for example 17 for 16 and 11 for 10, a count
  // that forces a second page.
  ConfereExportacao<Asteriscos>("ex_impressao_certificado_sanitario_yelvaro", 9, ImprimeCertificadoAvulsoYelvaro, 17);
  ConfereExportacao<Asteriscos>("ex_impressao_guia_transito_yelvaro", 10, ImprimeGuiaTransitoAvulsoYelvaro, 17);
  ConfereExportacao<Asteriscos>("ex_impressao_certificado_sanitario_avulso_kostrab", 8, ImprimeCertificadoAvulsoKostrab,
                                11);
  ConfereExportacao<Asteriscos>("ex_impressao_guia_transito_avulso_kostrab", 7, ImprimeGuiaTransitoAvulsoKostrab, 13);
  ConfereExportacao<Asteriscos>("ex_impressao_certificado_sanitario_dunvel_alimentos", 6,
                                ImprimeCertificadoAvulsoDunvelAlimentos, 12);
  ConfereExportacao<Asteriscos>("ex_impressao_guia_transito_dunvel_alimentos", 5,
                                ImprimeGuiaTransitoAvulsoDunvelAlimentos, 13);
  ConfereExportacao<Asteriscos>("ex_impressao_certificado_sanitario_nebrant", 111, ImprimeCertificadoAvulsoNebrant, 11);
  ConfereExportacao<Asteriscos>("ex_ImpressaoGuiaTransitoNebrant", 94, ImprimeGuiaTransitoAvulsoNebrant, 11);
}

}  // namespace
