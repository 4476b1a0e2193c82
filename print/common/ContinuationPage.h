#pragma once
// The continuation pages of a document whose items run on: the total of an area carried out at the foot
// of a page ("A TRANSPORTAR...") and in at the head of the next ("DE TRANSPORTE..."), the boxes of a page
// that is not the last struck out, and the header printed again. Each edition gives its columns, masks
// and boxes; its own break rule stays a short function of its own.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

namespace talvo {

struct TTransporte {
  int ColunaSaida;
  int ColunaEntrada;
  QString MascaraSaida = QStringLiteral("##,###,##0.00");
  QString MascaraEntrada = MascaraDinheiro;
  // The texts before the amount, as each form words them.
  QString TextoSaida = QStringLiteral("A TRANSPORTAR....    ");
  QString TextoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
};

// Nothing is carried for an area whose total is 0. True when the text was printed.
bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);
bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);

// A box of a page that is not the last, struck out with a run of the character.
TCelula Riscado(int linha, int coluna, int largura, QChar caractere = u'*');

}  // namespace talvo
