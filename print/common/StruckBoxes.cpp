/*
 * Each cell takes the width of the first name that picks it and yields one struck-out box at its
 * line and column, named as the cell and prefixed by the block when one is given.
 */
#include "print/common/StruckBoxes.h"

#include "print/common/ContinuationPage.h"

#include <stdexcept>
#include <vector>

namespace talvo {

TTabela RiscadosSobre(const TTabela& celulas, const TLarguras& caixas, const QString& bloco) {
  TTabela riscados;
  std::vector<bool> usada(caixas.size(), false);
  for (const TCelula& celula : celulas) {
    std::size_t n = 0;
    for (const auto& [nome, largura] : caixas) {
      if (Nomeia(nome, celula)) {
        riscados.push_back(
            Riscado(bloco.isEmpty() ? celula.Nome : bloco + "." + celula.Nome, celula.Linha, celula.Coluna, largura));
        usada[n] = true;
        break;
      }
      ++n;
    }
  }
  // This check runs only after all cells are matched, so a name that picked any cell passes.
  std::size_t n = 0;
  for (const auto& caixa : caixas)
    if (!usada[n++]) throw std::invalid_argument("no cell to strike out: " + caixa.first.toStdString());
  return riscados;
}

}  // namespace talvo
