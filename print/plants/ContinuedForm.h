#pragma once
// What the plants' forms print on a page that goes on: the authorisation notice, and the boxes of the
// totals, the carrier and the volumes struck out, a run of asterisks of the box's width over each.
#include "print/common/CellTable.h"
#include "print/common/StruckBoxes.h"

#include <QString>

#include <initializer_list>

namespace talvo {

// "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32".
TCelula AvisoDeAutorizacao(const QString& nome, int linha, int coluna, int estilo = 0);

// A box struck out where the form has it, named "riscos." and the box's name.
struct TCaixaRiscada {
  const char* Nome;
  int Linha, Coluna, Largura;
};
TTabela Riscados(std::initializer_list<TCaixaRiscada> caixas);

// The widths of the struck-out boxes over the boxes of the totals, the carrier and the volumes, by the
// cells' names. The ten totals, six asterisks each.
const TLarguras& LargurasTotais();
const TLarguras& LargurasTransportadora();
// Both, the totals first.
const TLarguras& LargurasTotaisETransportadora();

}  // namespace talvo
