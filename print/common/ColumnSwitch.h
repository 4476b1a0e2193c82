#pragma once
// A row whose columns move with a switch of the company's parameters: each cell has a place with
// the switch on and one with it off, and prints at the one the switch gives; a cell without a place for
// the switch off prints only with it on. The two layouts share places, one at a time: an edition declares
// the overlap of their blocks.
#include "print/common/CellTable.h"

namespace talvo {

struct TColunaComChave {
  QString Nome;
  int Ligada;
  int Desligada;  // 0: not printed with the switch off
  TFonte Fonte;
  int Largura = 0;
  TAjuste Ajuste = TAjuste::Nenhum;
  int Linha = 0;  // in a block printed per row, added to the row's line
};

// The cells "<ligada>.<nome>" and "<desligada>.<nome>".
TTabela ColunasPelaChave(const std::vector<TColunaComChave>& colunas, const TCondicao& ligada,
                         const QString& blocoLigada, const QString& blocoDesligada);

}  // namespace talvo
