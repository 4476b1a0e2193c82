/*
 * Prints and counts the carried totals and page labels of documents whose items run over several
 * pages. TPaginaCorrida holds one area's next line, the part of the page used, the page number and
 * the running total. Reserva and Ocupa break before a row, TContinuacao::Verifica breaks after
 * one, and TDuasAreas drives two page states through a single page change. Each page change runs
 * in order: Sai puts the total out, the caller's callback runs, Recomeca starts the next page, and
 * Traz brings the total in. Without a print component the same calls only count.
 */
#include "print/common/ContinuationPage.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace talvo {

namespace {

// Positivo drops 0 and negative totals, NaoZero drops only 0, and Sempre drops nothing.
bool Transporta(TTransportaQuando quando, double total) {
  switch (quando) {
    case TTransportaQuando::Positivo: return total > 0;
    case TTransportaQuando::NaoZero: return total != 0;
    case TTransportaQuando::Sempre: return true;
  }
  return false;
}

void ImprimeTransporte(rdprint::TRDprint& rd, int linha, int coluna, const QString& texto, const QString& mascara,
                       const TValorTransporte& valor, double total, int estilo) {
  const QString numero = rtl::FormatFloat(mascara, total);
  if (valor.Coluna == 0) {
    rd.ImpF(linha, coluna, texto + numero, estilo);
    return;
  }
  // Printed apart, the text goes at its column and the number, padded on the left with spaces to
  // the value's width, goes at its own column in the same style.
  rd.ImpF(linha, coluna, texto, estilo);
  rd.ImpF(linha, valor.Coluna, CompletaEspacosEsquerda(numero, valor.Largura), estilo);
}

}  // namespace

// Checked against Saida, while the line brought in is checked against Entrada. So with Positivo
// out and Sempre in, a total of 0 is brought in on the next page but is never carried out.
bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (!Transporta(transporte.Saida, total)) return false;
  // Kept alive through the print, so the line goes under the cell name `a_transportar`.
  const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("a_transportar"));
  ImprimeTransporte(rd, linha, transporte.ColunaSaida, transporte.TextoSaida, transporte.MascaraSaida,
                    transporte.ValorSaida, total, transporte.Estilo);
  return true;
}

bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total) {
  if (!Transporta(transporte.Entrada, total)) return false;
  const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("de_transporte"));
  ImprimeTransporte(rd, linha, transporte.ColunaEntrada, transporte.TextoEntrada, transporte.MascaraEntrada,
                    transporte.ValorEntrada, total, transporte.Estilo);
  return true;
}

// Repeats Verifica's decision to leave a page using counters alone. It reads neither Paginas nor
// TrazAdiante nor EntradaNaArea, and once a carried-in row is counted it takes a row of every
// later page. Example: Capacidade 3, five positive values, no options. The third row fills page 1
// and, since 5 is above 3, leaves it. The carried-in line then takes a row, so rows 4 and 5 fill
// page 2 (3 - 1 rows) and leave it as well, giving 3 pages.
int FolhasDaRegra(const TRegraContinuacao& regra, int linhasItens, const std::vector<double>& valores) {
  if (regra.UmaPaginaAte > 0 && linhasItens <= regra.UmaPaginaAte) return 1;
  const bool pelaQuantidade = !regra.SoComLinhaSeguinte && linhasItens > regra.Capacidade;
  int folhas = 1;
  int naPagina = 0;
  int trazido = 0;
  double total = 0;
  for (std::size_t k = 0; k < valores.size(); ++k) {
    total += valores[k];
    const bool resta = k + 1 < valores.size();
    // Counts the row, then goes on while the page has room beside a carried-in row. A full page
    // also stays when nothing calls for leaving it: the last row, a document within one area, and
    // no full-page leave.
    if (++naPagina < regra.Capacidade - trazido || !(pelaQuantidade || resta || regra.DeixaPaginaCheia)) continue;
    ++folhas;
    naPagina = 0;
    // A page left by the last row under DeixaPaginaCheia takes the totals alone, so no carried-in
    // row is counted for it.
    if ((resta || !regra.DeixaPaginaCheia) && Transporta(regra.Transporte.Entrada, total)) trazido = 1;
  }
  return folhas;
}

QString RotuloFolha(const TRotuloFolha& rotulo, int folha, int folhas) {
  if (folhas <= 1) return {};
  // Example with the defaults: page 3 of 3 reads "Folha 03 / 03", with no suffix because it is the
  // last page. The mask pads to two digits only, so page 120 reads "120".
  return rotulo.Texto + rtl::FormatFloat(rotulo.Mascara, folha) + rotulo.Separador +
         rtl::FormatFloat(rotulo.Mascara, folhas) + (folha < folhas ? rotulo.Continua : QString());
}

// Printed with Imp at the label's own line and column, under the cell name `folha`.
bool ImprimeRotuloFolha(rdprint::TRDprint& rd, const TRotuloFolha& rotulo, int folha, int folhas) {
  const QString texto = RotuloFolha(rotulo, folha, folhas);
  if (texto.isEmpty()) return false;
  const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("folha"));
  rd.Imp(rotulo.Linha, rotulo.Coluna, texto);
  return true;
}

// The transport is kept by reference, so it must outlive the page state.
TPaginaCorrida::TPaginaCorrida(rdprint::TRDprint* rd, const TTransporte& transporte, int linha,
                               std::function<void()> deixaPagina)
    : Linha(linha), rd_(rd), transporte_(transporte), deixaPagina_(std::move(deixaPagina)) {}

void TPaginaCorrida::Sai(int linhaSaida) {
  // When only counting, no total goes out and AntesDaSaida is not called.
  if (!rd_) return;
  if (AntesDaSaida) AntesDaSaida();
  ImprimeATransportar(*rd_, linhaSaida, transporte_, Total);
}

// Pagina counts up even when only counting, which is the count a label reads. Trazer is set
// whether or not anything went out, and Traz checks the total again.
void TPaginaCorrida::Recomeca(int linha) {
  Linha = linha;
  LinhasPagina = 0;
  ++Pagina;
  Trazer = true;
}

// The callback runs after the total is out and before Recomeca, so Pagina still holds the page
// left. Without a print component the callback is not called.
void TPaginaCorrida::Deixa(int linhaSaida, int linha) {
  Sai(linhaSaida);
  if (rd_ && deixaPagina_) deixaPagina_();
  Recomeca(linha);
}

// Returns true even when only counting, so counting and printing advance alike. On false, Trazer
// stays set, which lets a later call bring the total in.
bool TPaginaCorrida::Traz() {
  if (!Trazer || !Transporta(transporte_.Entrada, Total)) return false;
  if (rd_) ImprimeDeTransporte(*rd_, Linha, transporte_, Total);
  Trazer = false;
  return true;
}

int TPaginaCorrida::Reserva(const TQuebraAntes& regra, int unidades) {
  // 1 while a carried-in line is still due. It is evaluated at each use because Deixa, in between,
  // sets Trazer again.
  const auto entrada = [&] { return Trazer && Transporta(transporte_.Entrada, Total) ? 1 : 0; };
  // An empty page never turns, so a row larger than a page still gets placed. Example: Capacidade
  // 10, 9 units used, a row of 2 and nothing due: 9 + 0 + 2 = 11 > 10, so the page is left at
  // Linha + AfastamentoSaida.
  if (LinhasPagina > 0 && LinhasPagina + entrada() + unidades > regra.Capacidade)
    Deixa(Linha + regra.AfastamentoSaida, regra.LinhaContinuacao);
  // Under EntradaSempre the line is taken on every page that followed a page change, even when
  // Traz prints nothing. Otherwise it is taken only when the total qualifies.
  if (regra.EntradaSempre ? Trazer : entrada() == 1) {
    Traz();
    // Traz leaves Trazer set when it prints nothing, so it is cleared here to take the line only
    // once.
    Trazer = false;
    ++Linha;
    ++LinhasPagina;
  }
  return Linha;
}

void TPaginaCorrida::Ocupa(int linhas, int unidades, double valor) {
  Linha += linhas;
  LinhasPagina += unidades;
  Total += valor;
}

// Adds nothing to Total, so the caller must add the row's value.
int TPaginaCorrida::Proxima(const TQuebraAntes& regra) {
  const int linha = Reserva(regra);
  Ocupa(1, 1);
  return linha;
}

TContinuacao::TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint& rd, int linha, int linhasItens,
                           std::function<void()> deixaPagina)
    : TContinuacao(regra, &rd, linha, linhasItens, std::move(deixaPagina)) {}

// The rule is kept by reference, and the base keeps its Transporte, so the rule must outlive the
// object.
TContinuacao::TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint* rd, int linha, int linhasItens,
                           std::function<void()> deixaPagina)
    : TPaginaCorrida(rd, regra.Transporte, linha, std::move(deixaPagina)), LinhasItens(linhasItens), regra_(regra) {}

// Reads LinhasPagina but never adds to it: the rows must count themselves before the check. A
// carried-in row counts through marca_ instead. Each call also tries Traz, which does nothing
// while Trazer is false.
void TContinuacao::Verifica(bool restaLinha) {
  const bool pelaQuantidade = !regra_.SoComLinhaSeguinte && LinhasItens > regra_.Capacidade;
  // A brought-forward line that takes a row of only its own page takes it only while a row remains:
  // that row's page goes on and needs the line of its carried-out total.
  const int entrada = regra_.EntradaNaArea == TEntradaNaArea::NaPagina && !restaLinha ? 0 : marca_;
  // Example: with Capacidade 20 and a carried-in row marked, the page is full at 19 rows. Paginas
  // 0 puts no limit on the pages.
  const bool deixa = LinhasPagina >= regra_.Capacidade - entrada &&
                     (pelaQuantidade || restaLinha || regra_.DeixaPaginaCheia) &&
                     (Paginas == 0 || Pagina < Paginas || (regra_.PaginasSoNoFim && restaLinha)) &&
                     (regra_.UmaPaginaAte == 0 || LinhasItens > regra_.UmaPaginaAte);
  // The carried-out line goes on the line after the last row, and the next page restarts at
  // LinhaReinicio.
  if (deixa) Deixa(Linha + 1, regra_.LinhaReinicio);
  // Under NaPagina the carried-in row counts only on its own page; Traz below marks it again if it
  // prints one.
  if (deixa && regra_.EntradaNaArea == TEntradaNaArea::NaPagina) marca_ = 0;
  // This also runs when no page was left, moving to the next row's line. On a new page it moves
  // off LinhaReinicio.
  if (regra_.AvancaLinha) ++Linha;
  // A page left full by the last row is followed by one that takes the totals alone.
  if (deixa && regra_.DeixaPaginaCheia && !restaLinha) Trazer = false;
  // What was carried out comes in at the head of the new page: a page left at a total of 0 brings
  // nothing in there, and further down a page only where the rule says.
  if (Traz()) {
    if (regra_.EntradaNaArea != TEntradaNaArea::Nunca) marca_ = 1;
    ++Linha;
  } else if (!regra_.TrazAdiante) {
    Trazer = false;
  }
}

// The page states get no page callback, because TrocaPagina leaves both areas together and calls
// DeixaPagina once. Their transports are references into the rule.
TDuasAreas::TDuasAreas(const TRegraDuasAreas& regra, rdprint::TRDprint& rd, db::TQuery& produtos, db::TQuery& servicos,
                       int linhaProduto, int linhaServico)
    : produtos_(&rd, regra.TransporteProdutos, linhaProduto), servicos_(&rd, regra.TransporteServicos, linhaServico),
      Produtos(produtos), Servicos(servicos), regra_(regra) {}

namespace {

// The rows a text takes at the width, rounded up: 100 characters at a width of 45 give (100 + 44)
// / 45 = 3.
int Fatias(const QString& texto, int largura) { return (texto.length() + largura - 1) / largura; }

}  // namespace

// A goods description's further rows count, up to four; a service's count against the goods.
void TDuasAreas::Estima() {
  // Rewinds both queries at the end, so printing starts at their first rows.
  const int largura = regra_.LarguraEstimativa;
  for (Produtos.First(); !Produtos.Eof(); Produtos.Next()) {
    const QString descricao = Produtos.FieldByName("DESCRICAO").AsString();
    ++ProdutosRestantes;
    // Example at width 45: a 100-character description counts 1 + 3 = 4, a 400-character one
    // counts 1 + 4 = 5, and one of 45 characters or fewer counts 1.
    if (descricao.length() > largura) ProdutosRestantes += std::min(Fatias(descricao, largura), 4);
  }
  for (Servicos.First(); !Servicos.Eof(); Servicos.Next()) {
    const QString descricao = Servicos.FieldByName("DESCRICAO").AsString();
    ++ServicosRestantes;
    // A long service description adds all of its rows at the width, uncapped, to the goods count.
    if (descricao.length() > largura) ProdutosRestantes += Fatias(descricao, largura);
  }
  Produtos.First();
  Servicos.First();
}

void TDuasAreas::Imprime() {
  Estima();
  // The last goods row waits for the services only while their area can run beside it: otherwise
  // neither area would move on.
  while (!Produtos.Eof() || !Servicos.Eof()) {
    // A count of 1 or less marks the last estimated goods row. That row waits only while more
    // services remain than ServicosEmEspera.
    const bool espera = !Produtos.Eof() && ProdutosRestantes <= 1 && ServicosRestantes > regra_.ServicosEmEspera &&
                        (regra_.ServicosEnquantoEspera || LinhasProdutoPagina >= regra_.CapacidadeProdutos);
    if (!Produtos.Eof() && !espera) {
      ImprimeProduto();
      Produtos.Next();
      ++LinhaProduto;
      --ProdutosRestantes;
    }
    // Called on every turn. Under ServicosEnquantoEspera a waiting turn forces the services area
    // to run, so the loop always advances.
    PassaServicos(espera && regra_.ServicosEnquantoEspera);
  }
}

// Lets the services area run between the rows of one description, so a long description can change
// the page midway.
void TDuasAreas::Prossegue() {
  ++LinhaProduto;
  ++LinhasProdutoPagina;
  PassaServicos();
}

// The last service waits for the goods, so that the invoice's last page holds both.
void TDuasAreas::PassaServicos(bool comoCheia) {
  // Nothing runs while goods remain and their area has room, unless forced.
  if (!comoCheia && !Produtos.Eof() && LinhasProdutoPagina < regra_.CapacidadeProdutos) return;
  LinhasServicoPasso = 0;
  while (!Servicos.Eof() && LinhasServicoPasso < regra_.PassosServicos) {
    // While goods remain, the last service is held back until a turn after the goods are done.
    if (!Produtos.Eof() && ServicosRestantes == 1) break;
    ImprimeServico();
  }
  if (FimServicos) FimServicos();
  // No page change once goods, services and pending text are all done, so the final page stays
  // open for the caller.
  if (!Produtos.Eof() || !Servicos.Eof() || !TextoPendente.isEmpty()) TrocaPagina();
}

void TDuasAreas::TrocaPagina() {
  produtos_.Sai(LinhaProduto);
  servicos_.Sai(LinhaServico);
  DeixaPagina();
  produtos_.Recomeca(regra_.LinhaProdutos);
  servicos_.Recomeca(regra_.LinhaServicos);
  // Recomeca zeroed the counts; a carried-in line takes the area's first row, so the count
  // restarts at 1.
  if (produtos_.Traz()) {
    ++LinhaProduto;
    LinhasProdutoPagina = 1;
  }
  if (servicos_.Traz()) {
    ++LinhaServico;
    LinhasServicoPasso = 1;
  }
}

// Example: a width of 5 with the default character gives the literal "*****".
TCelula Riscado(const QString& nome, int linha, int coluna, int largura, QChar caractere) {
  return {nome, linha, coluna, Literal(RepeteCaractere(caractere, largura))};
}

}  // namespace talvo
