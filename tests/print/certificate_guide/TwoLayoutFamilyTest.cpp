// The two-layout family through edition sorvane: layouts, page breaks, observations, strike-outs,
// footers and the refusal, on a report the test opens and closes as the host does.
#include "CertificateFixture.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "print/certificate_guide/two_layout/Sorvane.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QRegularExpression>
#include <numeric>

namespace {

using talvo::ImprimeCertificadoAvulsoSorvane;
using talvo::ImprimeGuiaTransitoAvulsoSorvane;

// A strike-out row is 120 x's at column 8. RiscosDe, ItensDe and ObservacoesDe split column 8's
// lines into strike-outs, rows starting with "ITEM ", and everything else.
const QString Risco = QString(120, u'x');

std::vector<int> De(int primeira, int ultima) {
  // Builds an inclusive range of line numbers. std::max keeps it empty when the last is below the
  // first, so De(19, 18) is empty.
  std::vector<int> linhas(std::max(0, ultima - primeira + 1));
  std::iota(linhas.begin(), linhas.end(), primeira);
  return linhas;
}

// The lines of a page holding a strike-out row, an item row (its description at column 8) or an
// observation row (anything else at column 8).
std::vector<int> RiscosDe(const CertificateFixture& f, std::size_t pagina = 0) {
  std::vector<int> linhas;
  for (int linha : f.Linhas(8, pagina))
    if (f.Texto(linha, 8, pagina) == Risco) linhas.push_back(linha);
  return linhas;
}

std::vector<int> ItensDe(const CertificateFixture& f, std::size_t pagina = 0) {
  std::vector<int> linhas;
  for (int linha : f.Linhas(8, pagina))
    if (f.Texto(linha, 8, pagina).startsWith("ITEM ")) linhas.push_back(linha);
  return linhas;
}

std::vector<int> ObservacoesDe(const CertificateFixture& f, std::size_t pagina = 0) {
  std::vector<int> linhas;
  for (int linha : f.Linhas(8, pagina)) {
    const QString texto = f.Texto(linha, 8, pagina);
    if (texto != Risco && !texto.startsWith("ITEM ")) linhas.push_back(linha);
  }
  return linhas;
}

// Lets a TEST_F use the fixture's form, printing and reading helpers directly, with the three line
// classifiers bound to this fixture.
class DuasFormas : public ::testing::Test, public CertificateFixture {
 protected:
  std::vector<int> Riscos(std::size_t pagina = 0) const { return RiscosDe(*this, pagina); }
  std::vector<int> LinhasItens(std::size_t pagina = 0) const { return ItensDe(*this, pagina); }
  std::vector<int> LinhasObservacao(std::size_t pagina = 0) const { return ObservacoesDe(*this, pagina); }
};

TEST_F(DuasFormas, EdibleCertificateOfThreeItemsStrikesOutTheFreeLines) {
  Itens(3);
  Imprime(ImprimeCertificadoAvulsoSorvane);
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(LinhasItens(), De(16, 18));
  EXPECT_EQ(Riscos(), De(19, 33));
  EXPECT_EQ(LinhasObservacao(), std::vector<int>{});
  EXPECT_EQ(Linhas(30), std::vector<int>{35});  // one footer
  EXPECT_EQ(Texto(16, 8), "ITEM 01");
  EXPECT_EQ(Texto(16, 80), talvo::AlinhaDireita("10,500", 15));
  EXPECT_EQ(Texto(16, 103), talvo::AlinhaDireita("1,00", 10));
  EXPECT_EQ(Texto(16, 122), "CAIXAS");
  EXPECT_EQ(Texto(35, 80), talvo::AlinhaDireita("61,500", 15));
  EXPECT_EQ(Texto(35, 103), talvo::AlinhaDireita("6,00", 10));
}

// Every placement, the memo included, carries style 64, which the test name reads as 17 characters
// per inch.
TEST_F(DuasFormas, EveryTextIsPrintedIn17CharactersPerInch) {
  Itens(2);
  form.Memo1->Text = "Observação";
  Imprime(ImprimeCertificadoAvulsoSorvane);
  for (const rdprint::Placement& p : sink.documents.back().pages[0])
    EXPECT_EQ(p.styles, 64) << p.line << "/" << p.column;
}

TEST_F(DuasFormas, TheNineteenthItemTakesASecondPageWithItsOwnTotals) {
  Itens(19);
  Imprime(ImprimeCertificadoAvulsoSorvane);
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(LinhasItens(0), De(16, 33));
  EXPECT_EQ(Riscos(0), std::vector<int>{});
  // items 1 to 18: 18 * 19 / 2 * 10 + 18 * 0.5 = 1719, in 171 boxes
  EXPECT_EQ(Texto(35, 80, 0), talvo::AlinhaDireita("1.719,000", 15));
  EXPECT_EQ(Texto(35, 103, 0), talvo::AlinhaDireita("171,00", 10));
  EXPECT_EQ(LinhasItens(1), std::vector<int>{16});
  EXPECT_EQ(Texto(16, 8, 1), "ITEM 19");
  EXPECT_EQ(Riscos(1), De(17, 33));
  EXPECT_EQ(Texto(35, 80, 1), talvo::AlinhaDireita("190,500", 15));
  EXPECT_EQ(Texto(35, 103, 1), talvo::AlinhaDireita("19,00", 10));
}

// Observation rows per memo length on a one-page certificate of 3 items: the rows stand on the last
// item lines, the free lines above them are struck out.
TEST(CasosDuasFormas, ObservationsReserveTheLastItemLines) {
  struct Caso {
    int tamanho;
    int primeira;  // the first observation row; the last is 33
  };
  // Each 120 characters take one observation row reserved at the bottom of the item area. 1 or 120
  // characters take one row (33), 121 take two rows (32 and 33), and 960 take eight rows (26 to
  // 33).
  for (const Caso& caso : std::vector<Caso>{{1, 33}, {120, 33}, {121, 32}, {960, 26}}) {
    CertificateFixture f;
    f.Itens(3);
    f.form.Memo1->Text = QString(caso.tamanho, u'a');
    f.Imprime(ImprimeCertificadoAvulsoSorvane);
    ASSERT_EQ(f.Paginas(), 1u) << caso.tamanho;
    EXPECT_EQ(ItensDe(f), De(16, 18)) << caso.tamanho;
    EXPECT_EQ(RiscosDe(f), De(19, caso.primeira - 1)) << caso.tamanho;
    EXPECT_EQ(ObservacoesDe(f), De(caso.primeira, 33)) << caso.tamanho;
  }
}

TEST_F(DuasFormas, AMemoOf121CharactersPrintsTwoRows) {
  Itens(3);
  form.Memo1->Text = QString(120, u'a') + "b";
  Imprime(ImprimeCertificadoAvulsoSorvane);
  EXPECT_EQ(LinhasObservacao(), (std::vector<int>{32, 33}));
  EXPECT_EQ(Texto(32, 8), QString(120, u'a'));
  EXPECT_EQ(Texto(33, 8), "b");
}

// 16 items and a 200-character memo (two rows) fill the 18 lines exactly, so nothing is struck
// out.
TEST_F(DuasFormas, ObservationsFollowTheItemThatFillsTheLinesAboveThem) {
  Itens(16);
  form.Memo1->Text = QString(200, u'o');
  Imprime(ImprimeCertificadoAvulsoSorvane);
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(LinhasItens(), De(16, 31));
  EXPECT_EQ(LinhasObservacao(), (std::vector<int>{32, 33}));
  EXPECT_EQ(Riscos(), std::vector<int>{});
}

// C - k + 1 items: the observations on both pages, each footer with its own page's totals.
TEST_F(DuasFormas, OneItemMoreThanTheReservedRowsLeavePrintsTheObservationsOnBothPages) {
  Itens(17);
  form.Memo1->Text = QString(200, u'o');
  Imprime(ImprimeCertificadoAvulsoSorvane);
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(LinhasItens(0), De(16, 31));
  EXPECT_EQ(LinhasObservacao(0), (std::vector<int>{32, 33}));
  EXPECT_EQ(LinhasItens(1), std::vector<int>{16});
  EXPECT_EQ(Riscos(1), De(17, 31));
  EXPECT_EQ(LinhasObservacao(1), (std::vector<int>{32, 33}));
  // items 1 to 16: 1368, then item 17 alone: 170,5
  EXPECT_EQ(Texto(35, 80, 0), talvo::AlinhaDireita("1.368,000", 15));
  EXPECT_EQ(Texto(35, 80, 1), talvo::AlinhaDireita("170,500", 15));
}

// A text longer than 8 rows reserves nothing: it follows the items and goes on over pages that show
// zero totals, each starting with one strike-out row.
TEST_F(DuasFormas, ALongTextContinuesOnPagesOfItsOwn) {
  Itens(3);
  form.Memo1->Text = QString(3000, u'o');
  Imprime(ImprimeCertificadoAvulsoSorvane);
  // 15 rows on the first page (lines 19 to 33), 17 on each further page: 25 rows in all
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(LinhasItens(0), De(16, 18));
  EXPECT_EQ(LinhasObservacao(0), De(19, 33));
  EXPECT_EQ(Riscos(1), std::vector<int>{16});
  EXPECT_EQ(LinhasObservacao(1), De(17, 26));
  EXPECT_EQ(Texto(26, 8, 1), QString(120, u'o'));
  EXPECT_EQ(Texto(35, 80, 1), talvo::AlinhaDireita("0,000", 15));
  EXPECT_EQ(Texto(35, 103, 1), talvo::AlinhaDireita("0,00", 10));
}

TEST_F(DuasFormas, AFullPageWithoutObservationsHasNoStrikeOut) {
  Itens(18);
  Imprime(ImprimeCertificadoAvulsoSorvane);
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(LinhasItens(), De(16, 33));
  EXPECT_EQ(Riscos(), std::vector<int>{});
}

// Every character of the user's text reaches the paper, in order, whatever the cuts: line breaks
// become blanks, and only blanks stand at the ends of a row.
TEST(CasosDuasFormas, ObservationRowsLoseNoCharacterOfTheText) {
  QString palavras;
  // Numbered words are added until there are at least 2500 characters. Replacing "0 " with CRLF
  // then puts a line break after every word whose number ends in 0.
  for (int i = 0; palavras.size() < 2500; ++i) palavras += QStringLiteral("palavra%1 ").arg(i);
  const QString comQuebras = QString(palavras).replace(QStringLiteral("0 "), QStringLiteral("0\r\n"));
  struct Caso {
    int itens;
    QString texto;
  };
  for (const Caso& caso : std::vector<Caso>{{3, palavras.left(121)},
                                            {17, palavras.left(959)},
                                            {3, comQuebras.left(960)},
                                            {40, comQuebras},
                                            {3, palavras}}) {
    CertificateFixture f;
    f.Itens(caso.itens);
    f.form.Memo1->Text = caso.texto;
    f.Imprime(ImprimeCertificadoAvulsoSorvane);
    // The text as printed on the document's last observation run, page after page.
    QString impresso;
    // Collects the text of every row at column 8 that is neither an item nor a strike-out, across
    // all pages, in page and line order.
    for (std::size_t pagina = 0; pagina < f.Paginas(); ++pagina)
      for (int linha : f.Linhas(8, pagina)) {
        const QString texto = f.Texto(linha, 8, pagina);
        if (texto != Risco && !texto.startsWith("ITEM ")) impresso += texto;
      }
    QString esperado = caso.texto;
    // All whitespace is removed on both sides, because breaks become blanks and the cuts decide
    // where blanks fall. What remains must match character for character.
    esperado.remove(QRegularExpression(QStringLiteral("\\s")));
    impresso.remove(QRegularExpression(QStringLiteral("\\s")));
    // A document with more items than the first page leaves prints the text on its first and its
    // last page.
    const bool duasVezes = caso.itens > 18 - talvo::certificado::LinhasReservadas(caso.texto.trimmed().size(), 120) &&
                           caso.texto.trimmed().size() <= 960;
    // The text is expected twice when it fits in 8 rows and the items exceed the 18 lines less its
    // reserved rows. For example, 17 items with 959 characters exceed the 10 lines left, while 40
    // items with the whole broken text, longer than 960 characters, print it once.
    EXPECT_EQ(impresso, duasVezes ? esperado + esperado : esperado) << caso.itens << " " << caso.texto.size();
  }
}

// The outer layout numbers and item columns of each document and layout.
TEST(CasosDuasFormas, EachDocumentAndLayoutHasItsLines) {
  struct Caso {
    TRotina rotina;
    int produto;
    int primeira;    // F
    int capacidade;  // C
    int colunaPeso, colunaQuantidade, colunaVolume;
    int linhaTotais;
  };
  // Product 10 gives the edible layout and 20 the other. Printing C + 1 items forces exactly one
  // item onto a second page.
  const Caso casos[] = {
      {ImprimeCertificadoAvulsoSorvane, 10, 16, 18, 80, 103, 122, 35},
      {ImprimeCertificadoAvulsoSorvane, 20, 19, 14, 78, 100, 119, 34},
      {ImprimeGuiaTransitoAvulsoSorvane, 10, 17, 18, 80, 103, 122, 36},
      {ImprimeGuiaTransitoAvulsoSorvane, 20, 17, 17, 80, 103, 122, 35},
  };
  for (const Caso& caso : casos) {
    CertificateFixture f;
    f.Itens(caso.capacidade + 1, caso.produto);
    f.Imprime(caso.rotina);
    const int ultima = caso.primeira + caso.capacidade - 1;
    ASSERT_EQ(f.Paginas(), 2u) << caso.produto << " " << caso.primeira;
    EXPECT_EQ(f.Texto(caso.primeira, 8), "ITEM 01");
    EXPECT_EQ(f.Texto(ultima, 8), QStringLiteral("ITEM %1").arg(caso.capacidade, 2, 10, QChar(u'0')));
    EXPECT_EQ(f.Texto(caso.primeira, caso.colunaPeso), talvo::AlinhaDireita("10,500", 15));
    EXPECT_EQ(f.Texto(caso.primeira, caso.colunaQuantidade), talvo::AlinhaDireita("1,00", 10));
    EXPECT_FALSE(f.Texto(caso.primeira, caso.colunaVolume).isEmpty());
    // On the second page the lone item stands on line F, the page's last item line is struck out,
    // and the line below it holds nothing at column 8. The totals line still prints 500 at column
    // 30.
    EXPECT_EQ(f.Texto(caso.primeira, 8, 1), QStringLiteral("ITEM %1").arg(caso.capacidade + 1));
    EXPECT_EQ(f.Texto(ultima, 8, 1), Risco);
    EXPECT_EQ(f.Texto(ultima + 1, 8, 1), "");
    EXPECT_EQ(f.Texto(caso.linhaTotais, 30, 1), "500");
  }
}

// Every footer position of the four layouts, with the form's edits filled in.
TEST(CasosDuasFormas, FootersStandWhereEachPrePrintedFormHasThem) {
  struct Caso {
    TRotina rotina;
    int produto;
    int totais, colunaPeso, colunaQuantidade, colunaGrau;
    int origem, direita;
    int edicao, sif, transporte, colunaTransporte, lacre;
    int vias, colunaVias;
    int data, colunaLocal;
    QString serie;
  };
  // Each row gives the footer's lines and columns for one document and layout. The guide's lines
  // run one or two below the certificate's for the same product.
  const Caso casos[] = {
      {ImprimeCertificadoAvulsoSorvane, 10, 35, 80, 103, 122, 37, 106, 39, 41, 43, 36, 45, 47, 99, 50, 64, "1"},
      {ImprimeCertificadoAvulsoSorvane, 20, 34, 78, 100, 120, 36, 106, 38, 40, 42, 36, 45, 47, 95, 49, 62, "1"},
      {ImprimeGuiaTransitoAvulsoSorvane, 10, 36, 80, 103, 122, 38, 107, 40, 42, 44, 37, 46, 49, 104, 51, 64, "3"},
      {ImprimeGuiaTransitoAvulsoSorvane, 20, 35, 80, 103, 122, 37, 107, 39, 42, 44, 36, 46, 48, 104, 50, 64, "3"},
  };
  // The date cells are built from today's date as the test reads it, so the day, month name and
  // year follow the clock.
  const rtl::TDateTime hoje = rtl::Date();
  for (const Caso& caso : casos) {
    CertificateFixture f;
    f.Itens(1, caso.produto);
    f.form.edGrau1->Text = "5";
    f.form.edPlaca->Text = "ABC1D23";
    // An emptied S.I.F. edit prints SIF - 1234, as the expected cells below show.
    f.form.EdtSif->Text = "";
    f.form.AdrockDateTimeEdit3->Time = rtl::EncodeTime(14, 30, 0, 0);
    f.form.edNumeroLacre->Text = "L-77";
    f.Imprime(caso.rotina);
    const std::vector<std::tuple<int, int, QString>> esperados = {
        {caso.totais, 30, "500"},
        {caso.totais, 60, caso.serie},
        {caso.totais, caso.colunaPeso, talvo::AlinhaDireita("10,500", 15)},
        {caso.totais, caso.colunaQuantidade, talvo::AlinhaDireita("1,00", 10)},
        {caso.totais, caso.colunaGrau, "5 GRAUS"},
        {caso.origem, 37, "Campo Grande - MS"},
        {caso.origem, caso.direita, "Frigorífico Teste Ltda"},
        {caso.edicao, 37, "SORVANE"},
        {caso.edicao, caso.direita, "Casa de Carnes São Jorge Ltda"},
        {caso.sif, 49, "SIF - 1234"},
        {caso.sif, caso.direita, "Frigorífico Teste Ltda"},
        {caso.transporte, caso.colunaTransporte, "ROD: ABC1D23"},
        {caso.transporte, caso.direita, "Curitiba - PR"},
        {caso.lacre, 49, "14:30:00"},
        {caso.lacre, caso.direita, "L-77"},
        {caso.vias, caso.colunaVias, "03"},
        {caso.data, caso.colunaLocal, talvo::AlinhaDireita("Campo Grande - MS", 30)},
        {caso.data, 101, rtl::FormatDateTime("dd", hoje)},
        {caso.data, 115, talvo::NomeMes(quint8(QDate::currentDate().month()))},
        {caso.data, 150, QString::number(QDate::currentDate().year())},
    };
    for (const auto& [linha, coluna, texto] : esperados)
      EXPECT_EQ(f.Texto(linha, coluna), texto) << caso.produto << " " << linha << "/" << coluna;
    // nothing else below the item area
    std::size_t rodape = 0;
    // Counts every placement on or below the totals line. It must equal the expected cells, so the
    // footer holds nothing beyond them.
    for (const rdprint::Placement& p : f.sink.documents.back().pages[0]) rodape += p.line >= caso.totais;
    EXPECT_EQ(rodape, esperados.size()) << caso.produto;
  }
}

// The guide prints series 3 where series 1 is typed and any other series as typed; the certificate
// prints the series as typed.
TEST(CasosDuasFormas, TheGuidePrintsSeries3ForSeries1AndTheCertificateAsTyped) {
  struct Caso {
    TRotina rotina;
    QString serie;
    int linha;
    QString impressa;
  };
  for (const Caso& caso :
       {Caso{ImprimeGuiaTransitoAvulsoSorvane, "1", 36, "3"}, Caso{ImprimeGuiaTransitoAvulsoSorvane, "2", 36, "2"},
        Caso{ImprimeCertificadoAvulsoSorvane, "1", 35, "1"}}) {
    CertificateFixture f;
    f.Itens(1);
    f.form.edSerie->Text = caso.serie;
    f.Imprime(caso.rotina);
    EXPECT_EQ(f.Texto(caso.linha, 60), caso.impressa) << caso.serie.toStdString();
  }
}

// The edits whose text chooses what the footer prints.
TEST(CasosDuasFormas, FooterTextsFollowTheEdits) {
  struct Caso {
    const char* nome;
    std::function<void(TFormulario&)> preenche;
    int linha, coluna;
    QString texto;
  };
  // A blank means of transport prints its blanks, and a missing plate leaves ROD: alone. A S.I.F.
  // of blanks falls back to 1234, while the edit's untouched text is printed as it stands. Copies
  // whose text is the edit's own name print 00.
  const std::vector<Caso> casos = {
      {"no temperature for 0", [](TFormulario&) {}, 35, 122, ""},
      {"means of transport", [](TFormulario& f) { f.edMeioTransporte->Text = "CAMINHÃO BAÚ"; }, 43, 36, "CAMINHÃO BAÚ"},
      {"blank transport is not empty", [](TFormulario& f) { f.edMeioTransporte->Text = "  "; }, 43, 36, "  "},
      {"no plate", [](TFormulario&) {}, 43, 36, "ROD: "},
      {"typed S.I.F.", [](TFormulario& f) { f.EdtSif->Text = "9999"; }, 41, 49, "SIF - 9999"},
      {"untouched S.I.F. edit", [](TFormulario&) {}, 41, 49, "SIF - EdtSif"},
      {"blank S.I.F.", [](TFormulario& f) { f.EdtSif->Text = "   "; }, 41, 49, "SIF - 1234"},
      {"no seal time", [](TFormulario&) {}, 45, 49, ""},
      {"copies", [](TFormulario& f) { f.edVias->Text = "12"; }, 47, 99, "12"},
      {"copies never typed", [](TFormulario& f) { f.edVias->Text = "edVias"; }, 47, 99, "00"},
  };
  for (const Caso& caso : casos) {
    CertificateFixture f;
    f.Itens(1);
    caso.preenche(f.form);
    f.Imprime(ImprimeCertificadoAvulsoSorvane);
    EXPECT_EQ(f.Texto(caso.linha, caso.coluna), caso.texto) << caso.nome;
  }
}

TEST(CasosDuasFormas, WithoutProductsNothingIsPlacedAndTheReportStaysOpen) {
  struct Caso {
    const char* nome;
    std::function<void(CertificateFixture&)> prepara;
  };
  // There are three ways to have no product: items of product 99, no items, and invoices in
  // situation N. Each must raise EAbort after one error dialog, leave the report open for the
  // host, and place nothing.
  const std::vector<Caso> casos = {
      {"items without a product", [](CertificateFixture& f) { f.Itens(2, 99); }},
      {"no item rows", [](CertificateFixture&) {}},
      {"not printed yet",
       [](CertificateFixture& f) {
         f.Itens(2);
         f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'N'");
       }},
  };
  for (const Caso& caso : casos) {
    CertificateFixture f;
    caso.prepara(f);
    f.AbreRelatorio();
    EXPECT_THROW(ImprimeCertificadoAvulsoSorvane(f.variavel), rtl::EAbort) << caso.nome;
    EXPECT_TRUE(f.form.RDprint1->RelatorioAberto()) << caso.nome;
    ASSERT_EQ(f.responder.Shown().size(), 1u) << caso.nome;
    EXPECT_EQ(f.responder.Shown()[0].text, "Não há produtos para imprimir!");
    EXPECT_EQ(f.responder.Shown()[0].icon, ui::mtError);
    EXPECT_EQ(f.responder.Shown()[0].buttons, unsigned(ui::mbOK));
    f.form.RDprint1->Fechar();
    EXPECT_EQ(f.Colocacoes(), 0u) << caso.nome;
  }
}

// The check reads the products of the invoice the host opened, by its internal key: another company's
// invoice of the same number does not count.
TEST(CasosDuasFormas, TheProductsCheckIsTheInvoicesOwn) {
  struct Caso {
    int produto, produtoDaOutra;
    int primeira;
  };
  // The other invoice's items are of the opposite kind, so the first item line shows that only
  // invoice 1's products chose the layout: 16 for edible, 19 for inedible.
  for (const Caso& caso : {Caso{10, 20, 16}, Caso{20, 10, 19}}) {
    CertificateFixture f;
    f.Nota(2, 500, 2);
    f.Itens(2, caso.produtoDaOutra, 2);
    f.Itens(2, caso.produto, 1);
    f.Imprime(ImprimeCertificadoAvulsoSorvane, 1);
    EXPECT_EQ(f.Texto(caso.primeira, 8), "ITEM 01") << caso.produto;
  }
}

TEST(CasosDuasFormas, EdibleOnlyWhenEveryProductIsEdible) {
  struct Caso {
    std::vector<int> produtos;
    int primeira;
  };
  for (const Caso& caso :
       std::vector<Caso>{{{10}, 16}, {{20}, 19}, {{30}, 19}, {{10, 20}, 19}, {{10, 30}, 19}, {{10, 99}, 16}}) {
    CertificateFixture f;
    for (int produto : caso.produtos) f.Itens(1, produto);
    f.Imprime(ImprimeCertificadoAvulsoSorvane);
    EXPECT_EQ(f.Texto(caso.primeira, 8), "ITEM 01") << caso.produtos.size() << " " << caso.produtos.back();
  }
}

// Each print starts from its own state: the consignee check of an earlier print on the same form and
// its totals count for nothing.
TEST_F(DuasFormas, TheFormsWorkingStateStartsAfreshAtEachPrint) {
  // The stale flags, weight, consignee and destination are replaced at print time. The totals
  // become 10.5 + 20.5 = 31 and 1 + 2 = 3, and the initial values come from the invoice's row.
  Itens(2);
  form.ConsignatariosDiversos = true;
  form.ConsignatarioVerificado = true;
  form.TotalPeso = 999;
  form.ConsignatarioInicial = "OUTRO";
  form.DestinoInicial = "OUTRA - XX";
  Imprime(ImprimeCertificadoAvulsoSorvane);
  EXPECT_FALSE(form.ConsignatariosDiversos);
  EXPECT_TRUE(form.ConsignatarioVerificado);
  EXPECT_EQ(form.ConsignatarioInicial, "Casa de Carnes São Jorge Ltda");
  EXPECT_EQ(form.DestinoInicial, "Curitiba - PR");
  EXPECT_EQ(form.ConsignatarioAtual, "Casa de Carnes São Jorge Ltda");
  EXPECT_DOUBLE_EQ(form.TotalPeso, 31);
  EXPECT_DOUBLE_EQ(form.TotalQuantidade, 3);
  EXPECT_EQ(Texto(35, 80), talvo::AlinhaDireita("31,000", 15));
}

// A failure is the host's to handle: what was placed stays, and the report stays open.
TEST_F(DuasFormas, AFailureLeavesTheReportOpenWithWhatWasPlaced) {
  Itens(2);
  AbreRelatorio();
  db::TQuery& itens = *form.Q_Relatorio;
  const QString sql = itens.SQL().Text();
  itens.Close();
  // Wrapping the query keeps its rows but exposes only these four columns. The print then fails
  // after placing the first item's description, which is the one placement the test finds.
  itens.SQL().SetText("SELECT DESCRICAO, CONSIGNATARIO, EMBARCADOR, DESTINO FROM (" + sql + ")");
  itens.Open();
  EXPECT_ANY_THROW(ImprimeCertificadoAvulsoSorvane(variavel));
  EXPECT_TRUE(form.RDprint1->RelatorioAberto());
  form.RDprint1->Fechar();
  EXPECT_EQ(Texto(16, 8), "ITEM 01");
  EXPECT_EQ(Colocacoes(), 1u);
}

// Text placed before and after the print shares its single page, because the routine neither
// starts a new page nor closes the report.
TEST_F(DuasFormas, ThePrintStartsOnTheReportsCurrentPageAndLeavesItsLastPageCurrent) {
  Itens(1);
  AbreRelatorio();
  form.RDprint1->ImpF(1, 1, "antes", 64);
  ImprimeCertificadoAvulsoSorvane(variavel);
  form.RDprint1->ImpF(60, 1, "depois", 64);
  form.RDprint1->Fechar();
  ASSERT_EQ(Paginas(), 1u);
  EXPECT_EQ(Texto(1, 1), "antes");
  EXPECT_EQ(Texto(16, 8), "ITEM 01");
  EXPECT_EQ(Texto(60, 1), "depois");
}

}  // namespace
