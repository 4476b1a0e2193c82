#pragma once
// The continuation pages of a document whose items run on: the total of an area carried out at the foot
// of a page ("A TRANSPORTAR...") and in at the head of the next ("DE TRANSPORTE..."), the boxes of a page
// that is not the last struck out, the page labels, and the header printed again. One page state holds
// where the rows are; the break rules over it are short and each edition picks one with its capacities,
// lines, columns, masks and boxes. An edition whose rule is its own keeps it as a short function.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

#include <functional>
#include <vector>

namespace db {
class TQuery;
}

namespace talvo {

// When a carried total is printed.
enum class TTransportaQuando { Positivo, NaoZero, Sempre };

// A carried total that stands in a cell of its own, right-justified to the width, apart from its text.
struct TValorTransporte {
  int Coluna = 0;  // 0: right after the text, in the same cell
  int Largura = 0;
};

struct TTransporte {
  int ColunaSaida;
  int ColunaEntrada;
  QString MascaraSaida = QStringLiteral("##,###,##0.00");
  QString MascaraEntrada = MascaraDinheiro;
  QString TextoSaida = QStringLiteral("A TRANSPORTAR....    ");
  QString TextoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  TTransportaQuando Saida = TTransportaQuando::Positivo;
  TTransportaQuando Entrada = TTransportaQuando::Positivo;
  TValorTransporte ValorSaida{};
  TValorTransporte ValorEntrada{};
  int Estilo = 0;  // style set of ImpF of both lines; 0 prints in the default pitch
};

// Nothing is carried for an area whose total the transport does not carry (by default, 0). True when
// the text was printed.
bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);
bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);

// The rule of the areas that turn the page before a row: a row goes on the next page when this one holds
// rows already and the row, with a total still to come in, would pass the page's capacity (in lines, or in
// units where some rows count more than the lines they take). A row larger than a whole page still goes
// on an empty one, so every row makes progress and no page is left empty. The total goes out below the
// area's last row and comes in on the first row of a further page that finds it to carry.
struct TQuebraAntes {
  int Capacidade;              // units a page's area holds, the carried-in line included
  int LinhaContinuacao;        // the area's first line on a further page
  int AfastamentoSaida = 0;    // lines between the area's next free line and the carried-out line
  bool EntradaSempre = false;  // the carried-in line is taken at the head of every further page, printed or not
};

// Where the rows of an item area go while they run on over pages, for one document: the next row's
// line, what the page holds, the page, the total carried. Without a print component the same rule only
// counts (the pages a page label announces): nothing is printed and no page changes.
class TPaginaCorrida {
 public:
  // `deixaPagina`: what a page left takes once its total went out (its struck-out boxes), the page
  // change and the next page's header; it may read Pagina, still the page left.
  TPaginaCorrida(rdprint::TRDprint* rd, const TTransporte& transporte, int linha,
                 std::function<void()> deixaPagina = {});

  int Linha;             // where the next row goes
  int LinhasPagina = 0;  // of the page's capacity, used on this page
  int Pagina = 1;
  double Total = 0;     // of the rows so far
  bool Trazer = false;  // carried out, not yet brought in
  // What the carried-out line is printed after, to stay readable over it (a box struck out on its line).
  std::function<void()> AntesDaSaida;

  bool Imprime() const { return rd_ != nullptr; }

  // The total out at `linhaSaida`, the page left, the next page's area from `linha`.
  void Deixa(int linhaSaida, int linha);
  // The parts of Deixa, for areas that leave one page together.
  void Sai(int linhaSaida);
  void Recomeca(int linha);
  // The total due brought in at Linha when the transport carries it; true when it was. Counting the
  // line is the rule's.
  bool Traz();

  // Under TQuebraAntes, before a row of `unidades`: the page turned when the row does not fit, the total
  // due brought in. The row's line.
  int Reserva(const TQuebraAntes& regra, int unidades = 1);
  // The row placed took `linhas` lines and `unidades` of the page and adds `valor` to the total.
  void Ocupa(int linhas, int unidades, double valor = 0);
  // A row of one line under the rule: its line.
  int Proxima(const TQuebraAntes& regra);

 private:
  rdprint::TRDprint* rd_;
  const TTransporte& transporte_;
  std::function<void()> deixaPagina_;
};

// What the brought-forward line takes of a page's rows: one of every page's from the first page it is
// printed on, one of only the page it is printed on, or none.
enum class TEntradaNaArea { DaiEmDiante, NaPagina, Nunca };

// The run-on rule of the carry-over forms: a page is left once its item area is full and the document
// has more rows than one area holds or a further row is still to come. The page left takes the carry
// line on the line after its last row; the next page, its head printed again, takes the brought-forward
// line, which from then on takes a row of every page's area (unless `EntradaNaArea` says otherwise).
//
// The rows a document will take are only estimated beforehand, so the page changes whenever the rule
// says, never run on into the boxes below the area however many pages that takes.
struct TRegraContinuacao {
  int Capacidade;     // rows of a page's item area
  int LinhaReinicio;  // the line counter on a continuation page, before its brought-forward line
  TTransporte Transporte;
  bool AvancaLinha = true;  // the check moves on to the next line itself; false: the rows already did
  // A total carried out at 0 comes in on the first check of a further page that finds it above 0;
  // false: only at the head of the page, or not at all.
  bool TrazAdiante = false;
  // Some forms leave a page filled by the document's last row too (the check comes after each row and
  // is told whether a row remains): the page after it takes the totals alone, with nothing brought in.
  bool DeixaPaginaCheia = false;
  // A page is left only for a row still to come, never for the document's size alone: no voided page
  // follows the last row.
  bool SoComLinhaSeguinte = false;
  TEntradaNaArea EntradaNaArea = TEntradaNaArea::DaiEmDiante;
  // A document of no more rows than these (`linhasItens`) keeps them all on one page, however full its
  // area; 0: the capacity alone decides.
  int UmaPaginaAte = 0;
  // The pages counted beforehand (TContinuacao::Paginas) limit only the page the document's last row
  // leaves full: a full page with a row still to come is always left, however short the count fell.
  bool PaginasSoNoFim = false;
};

// The item area of one document under the rule; all of it starts afresh for each document.
class TContinuacao : public TPaginaCorrida {
 public:
  // `linhasItens`: the rows the document is known to take so far; `deixaPagina` prints what a page
  // left takes, changes the page and prints the head again.
  TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint& rd, int linha, int linhasItens,
               std::function<void()> deixaPagina);
  // Without a print component (null) the rule only counts the pages.
  TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint* rd, int linha, int linhasItens,
               std::function<void()> deixaPagina);

  // The check after a row, or before a further row (`restaLinha`: a row is still to come).
  void Verifica(bool restaLinha);

  int LinhasItens;  // grows with each further row the document turns out to take
  // The pages the document was counted to take beforehand; none further is turned to. 0: no limit.
  int Paginas = 0;

 private:
  const TRegraContinuacao& regra_;
  int marca_ = 0;  // 1 while a brought-forward line takes a row of the area
};

// The pages a document takes under the rule when each of its rows takes one row of the area and the
// check comes after each row, told whether a row remains (`linhasItens` as given to TContinuacao), for
// labels that announce the pages really printed. `valores`: what each row adds to the carried total.
int FolhasDaRegra(const TRegraContinuacao& regra, int linhasItens, const std::vector<double>& valores);

// The page label of a document of several pages: the text, the page number and the page count in the
// mask, and on a page that is not the last the continuation suffix ("Folha 01 / 03 - Continua...").
struct TRotuloFolha {
  int Linha;
  int Coluna;
  QString Texto = QStringLiteral("Folha ");
  QString Mascara = QStringLiteral("00");
  QString Separador = QStringLiteral(" / ");
  QString Continua = QStringLiteral(" - Continua...");
};

// The label of page `folha` of `folhas`; empty for a document of one page, which has none.
QString RotuloFolha(const TRotuloFolha& rotulo, int folha, int folhas);
// Prints it at its place; true when there was one.
bool ImprimeRotuloFolha(rdprint::TRDprint& rd, const TRotuloFolha& rotulo, int folha, int folhas);

// The two item areas of the goods-and-services forms, goods above and services below, run on together.
// After each goods row, and before each further row of a goods description, the services area takes its
// rows once the goods are done or their area is full; whatever is still to print then goes on a new
// page, each area's total carried out below its last row and brought in at its head. The rows of one
// step of either area are the edition's own.
struct TRegraDuasAreas {
  int CapacidadeProdutos;  // goods rows of a page
  int PassosServicos;      // service rows of one run of the services area
  int LinhaProdutos;       // each area's first line on a continuation page
  int LinhaServicos;
  TTransporte TransporteProdutos;
  TTransporte TransporteServicos;
  int ServicosEmEspera = 12;   // the last goods row waits for the services while no more than these remain
  int LarguraEstimativa = 45;  // the description rows the estimate counts
  // True: the last goods row waits for the services whatever the goods area holds, and while it waits
  // the services area runs as though the goods area were full, so that the call always moves on.
  bool ServicosEnquantoEspera = false;
};

class TDuasAreas {
  // Each area's page state; the names below are theirs.
  TPaginaCorrida produtos_;
  TPaginaCorrida servicos_;

 public:
  TDuasAreas(const TRegraDuasAreas& regra, rdprint::TRDprint& rd, db::TQuery& produtos, db::TQuery& servicos,
             int linhaProduto, int linhaServico);

  std::function<void()> ImprimeProduto;  // the current goods row; its further rows each after Prossegue()
  std::function<void()> ImprimeServico;  // one step of the services area: counts its rows, moves on when done
  std::function<void()> FimServicos;     // after each run of the services area (optional)
  std::function<void()> DeixaPagina;     // what a page left takes, the page change and the head again

  // Both areas to their ends; the queries' rows are estimated first.
  void Imprime();
  // Before a further row of the current goods row.
  void Prossegue();

  db::TQuery& Produtos;
  db::TQuery& Servicos;
  int& LinhaProduto = produtos_.Linha;
  int& LinhaServico = servicos_.Linha;
  int& LinhasProdutoPagina = produtos_.LinhasPagina;
  int& LinhasServicoPasso = servicos_.LinhasPagina;
  int ProdutosRestantes = 0;  // the estimate, goods rows and the service descriptions' further rows
  int ServicosRestantes = 0;
  double& TotalProdutos = produtos_.Total;
  double& TotalServicos = servicos_.Total;
  QString TextoPendente;  // what a service step left of its description

 private:
  void Estima();
  void PassaServicos(bool comoCheia = false);
  void TrocaPagina();
  const TRegraDuasAreas& regra_;
};

// A box of a page that is not the last, struck out with a run of the character.
TCelula Riscado(const QString& nome, int linha, int coluna, int largura, QChar caractere = u'*');

}  // namespace talvo
