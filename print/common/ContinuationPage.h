#pragma once
// The continuation pages of a document whose items run on: the total of an area carried out at the foot
// of a page ("A TRANSPORTAR...") and in at the head of the next ("DE TRANSPORTE..."), the boxes of a page
// that is not the last struck out, and the header printed again. Each edition gives its columns, masks
// and boxes; its own break rule stays a short function of its own.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

#include <functional>

namespace talvo {

struct TTransporte {
  int ColunaSaida;
  int ColunaEntrada;
  QString MascaraSaida = QStringLiteral("##,###,##0.00");
  QString MascaraEntrada = MascaraDinheiro;
  QString TextoSaida = QStringLiteral("A TRANSPORTAR....    ");
  QString TextoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  bool SaidaSemTotal = false;  // the carried-out line prints also when the total is 0
};

// Nothing is carried for an area whose total is 0. True when the text was printed.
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

// A box of a page that is not the last, struck out with a run of the character.
TCelula Riscado(int linha, int coluna, int largura, QChar caractere = u'*');

}  // namespace talvo
