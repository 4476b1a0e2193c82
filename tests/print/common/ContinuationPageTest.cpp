// The continuation pages on an open report: the item areas that run on over further pages (when a page
// turns, where the totals are carried, that a row never waits for a page it cannot fill, the last line
// that fits a page and the first on the next, the struck-out boxes, the header again, the pages counted
// without printing), and the page labels with their texts and masks.
#include "print/common/ContinuationPage.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

#include <functional>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

using namespace talvo;

namespace {

class Paginas : public ::testing::Test {
 protected:
  Paginas() {
    rd.TamanhoQteColunas = 80;
    rd.Abrir();
  }
  // Rows of the given units and value; each row's line and page, as "page:line".
  std::vector<QString> Linhas(const std::vector<std::pair<int, double>>& linhas) {
    TPaginaCorrida paginas(&rd, transporte, 10, [this] {
      rd.Imp(30, 1, "ANULADA");
      rd.NovaPagina();
      rd.Imp(1, 1, "CABECALHO");
    });
    std::vector<QString> lugares;
    for (const auto& [unidades, valor] : linhas) {
      const int linha = paginas.Reserva(quebra, unidades);
      rd.Imp(linha, 40, "LINHA");
      lugares.push_back(QStringLiteral("%1:%2").arg(paginas.Pagina).arg(linha));
      paginas.Ocupa(unidades, unidades, valor);
    }
    rd.Fechar();
    return lugares;
  }
  QString Texto(std::size_t pagina, int linha, int coluna) const {
    for (const rdprint::Placement& p : sink.documents.at(0).pages.at(pagina))
      if (p.line == linha && p.column == coluna) return p.text;
    return {};
  }

  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  rdprint::TRDprint rd;
  TQuebraAntes quebra{.Capacidade = 3, .LinhaContinuacao = 10, .AfastamentoSaida = 1};
  TTransporte transporte{.ColunaSaida = 5, .ColunaEntrada = 5, .Saida = TTransportaQuando::Sempre};
};

TEST_F(Paginas, AFullPageTurnsOnlyForARowThatFollows) {
  EXPECT_EQ(Linhas({{1, 1}, {1, 2}, {1, 3}}), (std::vector<QString>{"1:10", "1:11", "1:12"}));
  ASSERT_EQ(sink.documents.at(0).pages.size(), 1u);
  EXPECT_EQ(Texto(0, 30, 1), "");
}

TEST_F(Paginas, TheRowThatDoesNotFitGoesOnTheNextPageAfterTheTotalBroughtIn) {
  // A row of two units does not fit after two of one: the total goes out a line below the area.
  EXPECT_EQ(Linhas({{1, 1}, {1, 2}, {2, 4}, {1, 8}}), (std::vector<QString>{"1:10", "1:11", "2:11", "3:11"}));
  ASSERT_EQ(sink.documents.at(0).pages.size(), 3u);
  EXPECT_EQ(Texto(0, 13, 5), "A TRANSPORTAR....    3,00");
  EXPECT_EQ(Texto(0, 30, 1), "ANULADA");
  EXPECT_EQ(Texto(1, 1, 1), "CABECALHO");
  EXPECT_EQ(Texto(1, 10, 5), "DE TRANSPORTE ..... 3,00");
  EXPECT_EQ(Texto(1, 14, 5), "A TRANSPORTAR....    7,00");
  EXPECT_EQ(Texto(2, 10, 5), "DE TRANSPORTE ..... 7,00");
}

TEST_F(Paginas, ARowLargerThanAPageStillGoesOnAnEmptyOne) {
  EXPECT_EQ(Linhas({{1, 1}, {5, 1}, {1, 1}}), (std::vector<QString>{"1:10", "2:11", "3:11"}));
}

using TCelulas = std::map<std::tuple<int, int, int>, QString>;  // page, line, column -> text

// What one report of `linhas` by `colunas` received from `corpo`, every cell of every page.
struct TImpresso {
  TCelulas Celulas;
  std::size_t Paginas = 0;
};
TImpresso Relatorio(int linhas, int colunas, const std::function<void(rdprint::TRDprint&)>& corpo) {
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  rdprint::TRDprint rd;
  rd.TamanhoQteLinhas = linhas;
  rd.TamanhoQteColunas = colunas;
  rd.Abrir();
  corpo(rd);
  rd.Fechar();
  TImpresso impresso;
  const auto& paginas = sink.documents.at(0).pages;
  impresso.Paginas = paginas.size();
  for (std::size_t p = 0; p < paginas.size(); ++p)
    for (const rdprint::Placement& c : paginas[p]) impresso.Celulas[{int(p) + 1, c.line, c.column}] = c.text;
  return impresso;
}

// Rows 1..n of amount n each, through an area of 25 lines after line 27, as a continuous form has it.
TCelulas Imprime(int n, int capacidade = 25) {
  return Relatorio(88, 165,
                   [&](rdprint::TRDprint& rd) {
                     db::TQuery cabecalho;
                     TDocumentoImpresso documento{rd, cabecalho};
                     TTransporte transporte{10, 10};
                     transporte.TextoSaida = "A TRANSPORTAR....           ";
                     transporte.TextoEntrada = "DE TRANSPORTE....           ";
                     const TTabela riscados{Riscado("riscos.totais", 57, 19, 8), Riscado("riscos.marca", 63, 99, 1)};
                     const TQuebraAntes quebra{capacidade, 28, 0, true};
                     const auto topo = [&rd] { rd.Imp(4, 147, "TOPO"); };
                     topo();
                     TPaginaCorrida paginas(&rd, transporte, 28, [&] {
                       rd.NovaPagina();
                       topo();
                     });
                     paginas.AntesDaSaida = [&] { ImprimeTabela(riscados, {cabecalho, documento}); };
                     for (int linha = 1; linha <= n; ++linha) {
                       rd.Imp(paginas.Proxima(quebra), 2, QString::number(linha));
                       paginas.Total += linha;
                     }
                     rd.Imp(57, 19, "TOTAIS");  // the last page's boxes
                   })
      .Celulas;
}

QString Soma(int ate) { return rtl::FormatFloat("##,###,##0.00", ate * (ate + 1) / 2.0); }

TEST(LinhaAposLinha, TheLastLineOfAPageAndTheFirstOfTheNext) {
  // 25 lines fit page 1 (28 to 52); page 2 holds 24 below its carried-in line (29 to 52).
  struct Caso {
    int linhas;
    TCelulas celulas;
  };
  const QString saida = "A TRANSPORTAR....           ";
  const QString entrada = "DE TRANSPORTE....           ";
  const Caso casos[] = {
      {1, {{{1, 4, 147}, "TOPO"}, {{1, 28, 2}, "1"}, {{1, 57, 19}, "TOTAIS"}}},
      {25, {{{1, 4, 147}, "TOPO"}, {{1, 28, 2}, "1"}, {{1, 52, 2}, "25"}, {{1, 57, 19}, "TOTAIS"}}},
      {26,
       {{{1, 4, 147}, "TOPO"},
        {{1, 28, 2}, "1"},
        {{1, 52, 2}, "25"},
        {{1, 53, 10}, saida + Soma(25)},
        {{1, 57, 19}, "********"},
        {{1, 63, 99}, "*"},
        {{2, 4, 147}, "TOPO"},
        {{2, 28, 10}, entrada + Soma(25)},
        {{2, 29, 2}, "26"},
        {{2, 57, 19}, "TOTAIS"}}},
  };
  for (const Caso& caso : casos) {
    TCelulas esperadas = caso.celulas;
    // Every row between the ones the case names.
    for (const auto& [lugar, texto] : Imprime(caso.linhas))
      if (!esperadas.contains(lugar) && std::get<2>(lugar) == 2) esperadas[lugar] = texto;
    EXPECT_EQ(Imprime(caso.linhas), esperadas) << caso.linhas;
  }
}

TEST(LinhaAposLinha, PagesAtEachBoundaryAndTheTotalsCarried) {
  struct Caso {
    int linhas;
    int folhas;
  };
  for (const Caso caso : {Caso{25, 1}, Caso{26, 2}, Caso{49, 2}, Caso{50, 3}, Caso{73, 3}, Caso{74, 4}}) {
    const TCelulas celulas = Imprime(caso.linhas);
    int folhas = 0;
    int linhas = 0;
    for (const auto& [lugar, texto] : celulas) {
      const auto [folha, linha, coluna] = lugar;
      folhas = std::max(folhas, folha);
      if (coluna != 2) continue;
      ++linhas;
      EXPECT_GE(linha, folha == 1 ? 28 : 29) << caso.linhas;
      EXPECT_LE(linha, 52) << caso.linhas;
    }
    EXPECT_EQ(folhas, caso.folhas) << caso.linhas;
    EXPECT_EQ(linhas, caso.linhas);
    // What page f carries out is what page f + 1 carries in: the rows before the break.
    for (int f = 1; f < folhas; ++f) {
      const int antes = 25 + 24 * (f - 1);
      EXPECT_EQ(celulas.at({f, 53, 10}), "A TRANSPORTAR....           " + Soma(antes));
      EXPECT_EQ(celulas.at({f + 1, 28, 10}), "DE TRANSPORTE....           " + Soma(antes));
      EXPECT_EQ(celulas.at({f, 57, 19}), "********");
    }
    EXPECT_EQ(celulas.at({folhas, 57, 19}), "TOTAIS");
    EXPECT_FALSE(celulas.contains({folhas, 53, 10}));
  }
}

TEST(LinhaAposLinha, AZeroTotalIsCarriedOnlyWhenTheEditionSaysSo) {
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  rdprint::TRDprint rd;
  rd.TamanhoQteLinhas = 20;
  rd.TamanhoQteColunas = 80;
  for (const bool mesmoZerado : {false, true}) {
    TTransporte transporte{10, 10};
    transporte.Saida = transporte.Entrada = mesmoZerado ? TTransportaQuando::Sempre : TTransportaQuando::Positivo;
    const TQuebraAntes quebra{3, 3, 0, true};
    rd.Abrir();
    TPaginaCorrida paginas(&rd, transporte, 3, [&rd] { rd.NovaPagina(); });
    for (int n = 0; n < 4; ++n) rd.Imp(paginas.Proxima(quebra), 1, "x");
    EXPECT_EQ(paginas.Pagina, 2);
    rd.Fechar();
    const auto& folhas = sink.documents.back().pages;
    ASSERT_EQ(folhas.size(), 2u);
    EXPECT_EQ(folhas[0].size(), mesmoZerado ? 4u : 3u);
    EXPECT_EQ(folhas[1].size(), mesmoZerado ? 2u : 1u);
    EXPECT_EQ(folhas[1].back().line, 4);  // below the carried-in line's place, carried or not
  }
}

// Rows of the given lines after line 20, 5 lines a page; the pages counted without a print component
// are the pages printed, at each boundary.
TEST(LinhaAposLinha, ThePagesCountedAreThePagesPrinted) {
  const TQuebraAntes quebra{.Capacidade = 5, .LinhaContinuacao = 21};
  const TTransporte transporte{.ColunaSaida = 5, .ColunaEntrada = 5};
  const auto percorre = [&](rdprint::TRDprint* rd, const std::vector<int>& linhas) {
    TPaginaCorrida p(rd, transporte, 21, [rd] { rd->NovaPagina(); });
    for (const int n : linhas) {
      const int linha = p.Reserva(quebra, n);
      if (p.Imprime()) rd->Imp(linha, 40, "LINHA");
      p.Ocupa(n, n, 1);
    }
    return p.Pagina;
  };
  struct Caso {
    std::vector<int> linhas;
    int paginas;
  };
  const Caso casos[] = {
      {{}, 1},
      {{1, 1, 1, 1, 1}, 1},
      {{1, 1, 1, 1, 1, 1}, 2},           // the sixth row after the total brought in
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 2},  // page 2: the carried-in line and four rows
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3},
      {{2, 2, 1}, 1},
      {{2, 2, 2}, 2},
      {{7, 1}, 2},  // a row larger than a page on the first, alone
  };
  for (const Caso& caso : casos) {
    const TImpresso impresso = Relatorio(40, 80, [&](rdprint::TRDprint& rd) {
      EXPECT_EQ(percorre(&rd, caso.linhas), caso.paginas) << caso.linhas.size();
    });
    EXPECT_EQ(impresso.Paginas, std::size_t(caso.paginas)) << caso.linhas.size();
    EXPECT_EQ(percorre(nullptr, caso.linhas), caso.paginas) << caso.linhas.size();
  }
}

// The after-row rule, three rows a page: where the totals go when the rows run on, with a total that is 0
// when its page is left, the total brought in further down the page, and the pages counted beforehand.
TEST(TContinuacao, TotalsCarriedAndPagesTurnedByTheOptions) {
  const auto imprime = [](const TRegraContinuacao& regra, const std::vector<double>& valores, int paginas) {
    return Relatorio(40, 80,
                     [&](rdprint::TRDprint& rd) {
                       TContinuacao c(regra, rd, 11, int(valores.size()), [&rd] {
                         rd.Imp(30, 1, "ANULADA");
                         rd.NovaPagina();
                         rd.Imp(1, 1, "CABECALHO");
                       });
                       c.Paginas = paginas;
                       for (std::size_t k = 0; k < valores.size(); ++k) {
                         ++c.LinhasPagina;
                         rd.Imp(c.Linha, 40, QString::number(k + 1));
                         c.Total += valores[k];
                         c.Verifica(k + 1 < valores.size());
                       }
                     })
        .Celulas;
  };
  const TRegraContinuacao regra{
      .Capacidade = 3,
      .LinhaReinicio = 10,
      .Transporte = {.ColunaSaida = 5, .ColunaEntrada = 5, .Saida = TTransportaQuando::Sempre}};
  TRegraContinuacao adiante = regra;
  adiante.TrazAdiante = true;
  TRegraContinuacao umaPagina = regra;
  umaPagina.UmaPaginaAte = 4;
  umaPagina.SoComLinhaSeguinte = true;
  const QString saida0 = "A TRANSPORTAR....    0,00";
  struct Caso {
    const char* nome;
    const TRegraContinuacao& regra;
    std::vector<double> valores;
    int paginas;
    TCelulas celulas;
  };
  const Caso casos[] = {
      {"three rows, one page", regra, {1, 1, 1}, 0, {{{1, 11, 40}, "1"}, {{1, 12, 40}, "2"}, {{1, 13, 40}, "3"}}},
      {"four rows",
       regra,
       {1, 1, 1, 1},
       0,
       {{{1, 11, 40}, "1"},
        {{1, 12, 40}, "2"},
        {{1, 13, 40}, "3"},
        {{1, 14, 5}, "A TRANSPORTAR....    3,00"},
        {{1, 30, 1}, "ANULADA"},
        {{2, 1, 1}, "CABECALHO"},
        {{2, 11, 5}, "DE TRANSPORTE ..... 3,00"},
        {{2, 12, 40}, "4"}}},
      {"left at 0: nothing comes in",
       regra,
       {0, 0, 0, 2, 2},
       0,
       {{{1, 11, 40}, "1"},
        {{1, 12, 40}, "2"},
        {{1, 13, 40}, "3"},
        {{1, 14, 5}, saida0},
        {{1, 30, 1}, "ANULADA"},
        {{2, 1, 1}, "CABECALHO"},
        {{2, 11, 40}, "4"},
        {{2, 12, 40}, "5"}}},
      {"left at 0: comes in once above 0",
       adiante,
       {0, 0, 0, 2, 2},
       0,
       {{{1, 11, 40}, "1"},
        {{1, 12, 40}, "2"},
        {{1, 13, 40}, "3"},
        {{1, 14, 5}, saida0},
        {{1, 30, 1}, "ANULADA"},
        {{2, 1, 1}, "CABECALHO"},
        {{2, 11, 40}, "4"},
        {{2, 12, 5}, "DE TRANSPORTE ..... 2,00"},
        {{2, 13, 40}, "5"},
        // the brought-forward line took a row of the area: the page is full, and the rule turns it
        {{2, 14, 5}, "A TRANSPORTAR....    4,00"},
        {{2, 30, 1}, "ANULADA"},
        {{3, 1, 1}, "CABECALHO"},
        {{3, 11, 5}, "DE TRANSPORTE ..... 4,00"}}},
      {"one page counted: none turned",
       regra,
       {1, 1, 1, 1},
       1,
       {{{1, 11, 40}, "1"}, {{1, 12, 40}, "2"}, {{1, 13, 40}, "3"}, {{1, 14, 40}, "4"}}},
      {"four rows kept on one page",
       umaPagina,
       {1, 1, 1, 1},
       0,
       {{{1, 11, 40}, "1"}, {{1, 12, 40}, "2"}, {{1, 13, 40}, "3"}, {{1, 14, 40}, "4"}}},
      {"five rows past the one page, none left for no row",
       umaPagina,
       {1, 1, 1, 1, 1},
       0,
       {{{1, 11, 40}, "1"},
        {{1, 12, 40}, "2"},
        {{1, 13, 40}, "3"},
        {{1, 14, 5}, "A TRANSPORTAR....    3,00"},
        {{1, 30, 1}, "ANULADA"},
        {{2, 1, 1}, "CABECALHO"},
        {{2, 11, 5}, "DE TRANSPORTE ..... 3,00"},
        {{2, 12, 40}, "4"},
        {{2, 13, 40}, "5"}}},
  };
  for (const Caso& caso : casos) EXPECT_EQ(imprime(caso.regra, caso.valores, caso.paginas), caso.celulas) << caso.nome;
  // The pages counted beforehand keep to the same rule, the size of the document alone turning none.
  EXPECT_EQ(FolhasDaRegra(umaPagina, 4, {1, 1, 1, 1}), 1);
  EXPECT_EQ(FolhasDaRegra(umaPagina, 5, {1, 1, 1, 1, 1}), 2);
}

// Three rows a page, a total carried out at 0 on page 2 and brought in only once above 0: each row's
// page and line as the brought-forward line takes a row of every page from its first, of its own page,
// or of none; counting without a printer turns the same pages.
TEST(TContinuacao, TheBroughtForwardLineTakesTheRowsTheRuleSays) {
  const std::vector<double> valores{1, 1, 1, -3, 0, 0, 0, 0};
  const auto percorre = [&](const TRegraContinuacao& regra, rdprint::TRDprint* rd, std::vector<QString>& lugares) {
    TContinuacao c(regra, rd, 10, 0, [rd] { rd->NovaPagina(); });
    for (double valor : valores) {
      c.Verifica(true);
      if (rd) rd->Imp(c.Linha, 40, "LINHA");
      lugares.push_back(QStringLiteral("%1:%2").arg(c.Pagina).arg(c.Linha));
      ++c.LinhasPagina;
      c.Total += valor;
    }
    return c.Pagina;
  };
  struct Caso {
    TEntradaNaArea entrada;
    std::vector<QString> lugares;
  };
  const Caso casos[] = {
      {TEntradaNaArea::DaiEmDiante, {"1:11", "1:12", "1:13", "2:12", "2:13", "3:11", "3:12", "4:11"}},
      {TEntradaNaArea::NaPagina, {"1:11", "1:12", "1:13", "2:12", "2:13", "3:11", "3:12", "3:13"}},
      {TEntradaNaArea::Nunca, {"1:11", "1:12", "1:13", "2:12", "2:13", "2:14", "3:11", "3:12"}},
  };
  for (const Caso& caso : casos) {
    const TRegraContinuacao regra{
        .Capacidade = 3,
        .LinhaReinicio = 10,
        .Transporte = {.ColunaSaida = 5, .ColunaEntrada = 5, .Saida = TTransportaQuando::Sempre},
        .TrazAdiante = true,
        .EntradaNaArea = caso.entrada};
    std::vector<QString> impressos, contados;
    int paginas = 0;
    const TImpresso impresso =
        Relatorio(40, 80, [&](rdprint::TRDprint& rd) { paginas = percorre(regra, &rd, impressos); });
    EXPECT_EQ(impressos, caso.lugares) << int(caso.entrada);
    EXPECT_EQ(impresso.Paginas, std::size_t(paginas)) << int(caso.entrada);
    EXPECT_EQ(percorre(regra, nullptr, contados), paginas) << int(caso.entrada);
    EXPECT_EQ(contados, impressos) << int(caso.entrada);
    EXPECT_EQ(impresso.Celulas.at({2, 11, 5}), "DE TRANSPORTE ..... 3,00") << int(caso.entrada);
  }
}

// A carried total in a cell of its own stands right-justified to its width; without one it follows the text.
TEST(TTransporte, TheTotalInACellOfItsOwn) {
  TTransporte proprio{
      .ColunaSaida = 8, .ColunaEntrada = 8, .TextoSaida = "A TRANSPORTAR", .TextoEntrada = "DE TRANSPORTE"};
  proprio.ValorSaida = {30, 9};
  proprio.ValorEntrada = {29, 10};
  TTransporte junto = proprio;
  junto.ValorSaida = {};
  junto.ValorEntrada = {};
  const auto imprime = [](const TTransporte& t) {
    return Relatorio(
               10, 80,
               [&](rdprint::TRDprint& rd) {
                 ImprimeATransportar(rd, 2, t, 1234.5);
                 ImprimeDeTransporte(rd, 3, t, 1234.5);
                 EXPECT_FALSE(ImprimeATransportar(rd, 4, t, 0));  // by default nothing goes out at 0, in either shape
               })
        .Celulas;
  };
  EXPECT_EQ(imprime(proprio), (TCelulas{{{1, 2, 8}, "A TRANSPORTAR"},
                                        {{1, 2, 30}, " 1.234,50"},
                                        {{1, 3, 8}, "DE TRANSPORTE"},
                                        {{1, 3, 29}, "  1.234,50"}}));
  EXPECT_EQ(imprime(junto), (TCelulas{{{1, 2, 8}, "A TRANSPORTAR1.234,50"}, {{1, 3, 8}, "DE TRANSPORTE1.234,50"}}));
}

TEST(RotuloFolha, TextMaskAndSuffixPerPage) {
  const TRotuloFolha folha{59, 2};
  TRotuloFolha semTexto{89, 153};
  semTexto.Texto.clear();
  semTexto.Continua.clear();
  TRotuloFolha tresDigitos{1, 1};
  tresDigitos.Mascara = QStringLiteral("000");
  struct Caso {
    const TRotuloFolha& rotulo;
    int folha, folhas;
    QString texto;
  };
  const Caso casos[] = {
      {folha, 1, 1, ""},
      {folha, 1, 0, ""},
      {folha, 1, 2, "Folha 01 / 02 - Continua..."},
      {folha, 2, 2, "Folha 02 / 02"},
      {folha, 9, 12, "Folha 09 / 12 - Continua..."},
      {folha, 3, 100, "Folha 03 / 100 - Continua..."},  // a mask pads and never cuts
      {semTexto, 1, 3, "01 / 03"},
      {semTexto, 3, 3, "03 / 03"},
      {tresDigitos, 2, 3, "Folha 002 / 003 - Continua..."},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(RotuloFolha(caso.rotulo, caso.folha, caso.folhas), caso.texto) << caso.folha << "/" << caso.folhas;
}

TEST(RotuloFolha, PrintedAtItsPlaceOnlyOnADocumentOfSeveralPages) {
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  rdprint::TRDprint rd;
  rd.TamanhoQteLinhas = 66;
  rd.TamanhoQteColunas = 80;
  rd.Abrir();
  EXPECT_FALSE(ImprimeRotuloFolha(rd, {59, 2}, 1, 1));
  rd.NovaPagina();
  EXPECT_TRUE(ImprimeRotuloFolha(rd, {59, 2}, 1, 2));
  rd.Fechar();
  ASSERT_EQ(sink.documents.size(), 1u);
  const auto& paginas = sink.documents[0].pages;
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_TRUE(paginas[0].empty());
  ASSERT_EQ(paginas[1].size(), 1u);
  EXPECT_EQ(paginas[1][0].line, 59);
  EXPECT_EQ(paginas[1][0].column, 2);
  EXPECT_EQ(paginas[1][0].text, "Folha 01 / 02 - Continua...");
}

}  // namespace
