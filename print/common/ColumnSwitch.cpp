/*
 * Turns columns that move with a switch into a cell table, with one guarded cell for each layout a
 * column has.
 */
#include "print/common/ColumnSwitch.h"

namespace talvo {

TTabela ColunasPelaChave(const std::vector<TColunaComChave>& colunas, const TCondicao& ligada,
                         const QString& blocoLigada, const QString& blocoDesligada) {
  // The off cells print exactly where the on condition fails, so each row prints one layout and
  // never both.
  const TCondicao desligada = [ligada](const TLinhaFonte& l) { return !ligada(l); };
  TTabela t;
  for (const TColunaComChave& c : colunas) {
    t.push_back({blocoLigada + '.' + c.Nome, c.Linha, c.Ligada, Quando(ligada, c.Fonte), c.Largura, c.Ajuste});
    if (c.Desligada != 0)
      t.push_back(
          {blocoDesligada + '.' + c.Nome, c.Linha, c.Desligada, Quando(desligada, c.Fonte), c.Largura, c.Ajuste});
  }
  return t;
}

}  // namespace talvo
