#pragma once
// The continuation pages of a document whose items run on: the total of an area carried out at the foot
// of a page ("A TRANSPORTAR...") and in at the head of the next ("DE TRANSPORTE..."), the boxes of a page
// that is not the last struck out, the page labels, and the header printed again. Each edition gives its columns, masks
// and boxes; its own break rule stays a short function of its own.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

#include <functional>
#include <initializer_list>
#include <tuple>

namespace db {
class TQuery;
}

namespace talvo {

// When a carried total is printed.
enum class TTransportaQuando { Positivo, NaoZero, Sempre };

struct TTransporte {
  int ColunaSaida;
  int ColunaEntrada;
  QString MascaraSaida = QStringLiteral("##,###,##0.00");
  QString MascaraEntrada = MascaraDinheiro;
  QString TextoSaida = QStringLiteral("A TRANSPORTAR....    ");
  QString TextoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  TTransportaQuando Saida = TTransportaQuando::Positivo;
  TTransportaQuando Entrada = TTransportaQuando::Positivo;
};

// Nothing is carried for an area whose total the transport does not carry (by default, 0). True when
// the text was printed.
bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);
bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);

// The item area of a document whose rows run on over as many pages as they need. A row takes units of
// the page's budget (some rows count more than the lines they take). A page turns only when the next row
// would not fit and there is that row: the total so far is carried out below the area, the page's boxes
// are voided and the header is printed again by the edition, and the total is brought in on the first
// row of the new page that finds it above 0 (that line takes a unit of the page).
struct TAreaContinua {
  int Capacidade;            // units a page holds
  int PrimeiraLinha;         // the first row's line on the first page
  int LinhaContinuacao;      // the first line of the area on a further page
  int AfastamentoSaida = 0;  // lines between the area's next free line and the carried-out line
  TTransporte Transporte;
};

class TPaginasContinuas {
 public:
  // `anulaPagina`: what a page that goes on gets (its voided boxes); `cabecalho`: the new page's header.
  TPaginasContinuas(rdprint::TRDprint& rd, const TAreaContinua& area, std::function<void()> anulaPagina,
                    std::function<void()> cabecalho);

  // Before a row of `unidades`: turns the page when the row does not fit, brings a total in that is
  // due. The row's line.
  int Linha(int unidades = 1);
  // The row placed at Linha() took `linhas` lines and `unidades` units and adds `valor` to the total.
  void Ocupa(int linhas, int unidades, double valor = 0);

  int ProximaLinha() const { return livre_; }  // the area's next free line
  double Total() const { return total_; }
  int Pagina() const { return pagina_; }

 private:
  rdprint::TRDprint& rd_;
  TAreaContinua area_;
  std::function<void()> anula_;
  std::function<void()> cabecalho_;
  int livre_;
  int usadas_ = 0;
  int pagina_ = 1;
  double total_ = 0;
  bool trazer_ = false;
};

// The run-on rule of the carry-over forms: a page is left once its item area is full and the document
// has more rows than one area holds or a further row is still to come. The page left takes the carry
// line on the line after its last row; the next page, its head printed again, takes the brought-forward
// line, which from then on takes a row of every page's area.
//
// The rows a document will take are only estimated beforehand, so the page changes whenever the rule
// says, never run on into the boxes below the area however many pages that takes.
struct TRegraContinuacao {
  int Capacidade;      // rows of a page's item area
  int LinhaReinicio;   // the line counter on a continuation page, before its brought-forward line
  TTransporte Transporte;
  bool AvancaLinha = true;  // the check moves on to the next line itself; false: the rows already did
  // A page is left only for a row still to come, never for the document's size alone: no voided page
  // follows the last row.
  bool SoComLinhaSeguinte = false;
};

// The item area of one document under the rule; all of it starts afresh for each document.
class TContinuacao {
 public:
  // `linhasItens`: the rows the document is known to take so far; `deixaPagina` prints what a page
  // left takes, changes the page and prints the head again.
  TContinuacao(const TRegraContinuacao& regra, rdprint::TRDprint& rd, int linha, int linhasItens,
               std::function<void()> deixaPagina);

  // The check after a row, or before a further row (`restaLinha`: a row is still to come).
  void Verifica(bool restaLinha);

  int Linha;             // where the next row goes
  int LinhasPagina = 0;  // rows of the area used on this page, counted by the rows as they print
  int LinhasItens;       // grows with each further row the document turns out to take
  double Total = 0;      // of the rows printed so far

 private:
  const TRegraContinuacao& regra_;
  rdprint::TRDprint& rd_;
  std::function<void()> deixaPagina_;
  int marca_ = 0;  // 1 once a brought-forward line took a row of the area
};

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

// The item area of a document that runs on over as many pages as it needs: every page holds
// `Capacidade` lines after `LinhaAntes`, the carried-in line included. When a line is asked for and the
// page is full, the line that asked carries the total out, the page's boxes are struck out, the next
// page takes the header and the total carried in, and the line goes below it; a page therefore breaks
// only for a line that follows, never leaving an empty page.
struct TAreaPaginada {
  int LinhaAntes;
  int Capacidade;
  TTransporte Transporte;
  TTabela Riscados;  // the boxes struck out on a page that is not the last
};

class TPaginacao {
 public:
  // `fonte`: the document and its header row, which the struck-out boxes read; `cabecalho` prints the
  // header of each further page.
  TPaginacao(const TLinhaFonte& fonte, const TAreaPaginada& area, std::function<void()> cabecalho);
  // The line of the next line of the area, after a page break when the page is full.
  int Proxima();
  // The amount of a row, carried from page to page.
  void Soma(double valor) { total_ += valor; }
  int Linha() const { return linha_; }
  int Folha() const { return folha_; }
  double Total() const { return total_; }

 private:
  TLinhaFonte fonte_;
  const TAreaPaginada& area_;
  std::function<void()> cabecalho_;
  int linha_;
  int naPagina_ = 0;
  int folha_ = 1;
  double total_ = 0;
};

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
  int ServicosEmEspera = 12;  // the last goods row waits for the services while no more than these remain
  int LarguraEstimativa = 45;  // the description rows the estimate counts
};

class TDuasAreas {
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
  int LinhaProduto;
  int LinhaServico;
  int LinhasProdutoPagina = 0;
  int LinhasServicoPasso = 0;
  int ProdutosRestantes = 0;  // the estimate, goods rows and the service descriptions' further rows
  int ServicosRestantes = 0;
  double TotalProdutos = 0;
  double TotalServicos = 0;
  QString TextoPendente;  // what a service step left of its description

 private:
  void Estima();
  void PassaServicos();
  void TrocaPagina();
  const TRegraDuasAreas& regra_;
  rdprint::TRDprint& rd_;
};

// A box of a page that is not the last, struck out with a run of the character.
TCelula Riscado(int linha, int coluna, int largura, QChar caractere = u'*');
// The boxes of a continued page filled with asterisks: line, column, width.
TTabela Asteriscos(std::initializer_list<std::tuple<int, int, int>> caixas);

// An item area that runs on over pages: the same lines on every page; a page breaks whenever its area is
// full and another row remains, its total carried out below its last line and in on the next page's first
// (or on the first line after it once there is a total to carry).
struct TAreaLinhas {
  int LinhaAntes;  // the line before the area's first, on every page
  int Linhas;      // lines the area holds on a page, the carried-in line included
  TTransporte Transporte;
};

// What the walk asks of the edition, for the current row of its list.
struct TPassosArea {
  std::function<bool()> Fim;               // no row is left
  std::function<void()> Proxima;           // on to the next row
  std::function<int()> LinhasDaLinha;      // the lines it takes
  std::function<double()> Valor;           // what it adds to the carried total
  std::function<void(int linha)> Imprime;  // prints it from the line
  std::function<void(int pagina)> Continua;  // a full page's fill, then the next page and its header
};

struct TAreaPercorrida {
  int Paginas = 1;
  int Linha = 0;  // the last line the rows took on the last page
  double Total = 0;
};

// Lays out the rows from the current one. Without a print component nothing is printed: the rows are only
// counted, by the same rule, so that a page label can announce the pages the print will really take.
TAreaPercorrida PercorreArea(const TAreaLinhas& area, rdprint::TRDprint* rd, const TPassosArea& passos);

}  // namespace talvo
