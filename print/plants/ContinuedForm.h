#pragma once
// What the plants' forms print on a page that goes on: the authorisation notice, and the boxes of the
// totals, the carrier and the volumes struck out, a run of asterisks of the box's width over each.
#include "print/common/CellTable.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace talvo {

// "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32".
TCelula AvisoDeAutorizacao(const QString& nome, int linha, int coluna, int estilo = 0);

// A box struck out where the form has it, named "riscos." and the box's name.
struct TCaixaRiscada {
  const char* Nome;
  int Linha, Coluna, Largura;
};
TTabela Riscados(std::initializer_list<TCaixaRiscada> caixas);

// The widths of the struck-out boxes, by the boxes' names.
using TLarguras = std::vector<std::pair<QString, int>>;

// The ten totals, six asterisks each.
const TLarguras& LargurasTotais();
const TLarguras& LargurasTransportadora();

// The boxes struck out where the cells they cover stand: for each cell's name and the box's width, a run
// of asterisks at that cell's place, named `prefixo` and the cell's name, so that the strike-outs follow
// wherever an edition moves its boxes. A name with no cell in the table is an edition's mistake:
// std::invalid_argument names it.
TTabela RiscadosDe(const TTabela& celulas, const TLarguras& larguras, const QString& prefixo = {});

}  // namespace talvo
