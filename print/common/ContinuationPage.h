#pragma once
// The continuation pages of a document whose items run on: the total of an area carried out at the foot
// of a page ("A TRANSPORTAR...") and in at the head of the next ("DE TRANSPORTE..."), the boxes of a page
// that is not the last struck out, and the header printed again. Each edition gives its columns, masks
// and boxes; its own break rule stays a short function of its own.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

#include <functional>

namespace talvo {

// When a carried total is printed.
enum class TTransportaQuando { Positivo, NaoZero, Sempre };

struct TTransporte {
  int ColunaSaida;
  int ColunaEntrada;
  QString MascaraSaida = QStringLiteral("##,###,##0.00");
  QString MascaraEntrada = MascaraDinheiro;
  QString TextoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  TTransportaQuando Saida = TTransportaQuando::Positivo;
  TTransportaQuando Entrada = TTransportaQuando::Positivo;
};

// Nothing is carried for an area whose total the transport does not carry (by default, 0). True when
// the text was printed.
bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);
bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);

// A box of a page that is not the last, struck out with a run of the character.
TCelula Riscado(int linha, int coluna, int largura, QChar caractere = u'*');

// An item area that runs on over pages: the same lines on every page; a page breaks whenever its area is
// full and another row remains, its total carried out below its last line and in on the next page's first
// (or on the first line after it once there is a total to carry).
struct TAreaContinua {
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
TAreaPercorrida PercorreArea(const TAreaContinua& area, rdprint::TRDprint* rd, const TPassosArea& passos);

}  // namespace talvo
