#pragma once
// The continuation pages of a document whose items run on: the total of an area carried out at the foot
// of a page ("A TRANSPORTAR...") and in at the head of the next ("DE TRANSPORTE..."), the boxes of a page
// that is not the last struck out, and the header printed again. Each edition gives its columns, masks
// and boxes; its own break rule stays a short function of its own.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

#include <functional>

namespace db {
class TQuery;
}

namespace talvo {

struct TTransporte {
  int ColunaSaida;
  int ColunaEntrada;
  QString MascaraSaida = QStringLiteral("##,###,##0.00");
  QString MascaraEntrada = MascaraDinheiro;
  QString TextoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  bool SaidaComZero = false;  // the total goes out also when it is 0 (it never comes in at 0)
};

// Nothing is carried for an area whose total is 0 (unless the edition carries 0 out). True when the
// text was printed.
bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);
bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);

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

}  // namespace talvo
