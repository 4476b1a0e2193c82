#pragma once
// The caldrix plant's invoice form: the boxes of its foot (the totals on lines 41 and 43, the carrier on 46
// and 48, the volumes and their weights on 50), which the plant's outgoing and standalone editions print
// alike, each reading some of them its own way and in its own pitch.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

namespace talvo::caldrix {

// What a family's document reads into the boxes of its own.
struct TFontesCaixas {
  TFonte Frete = Valor("FRETE", MascaraDinheiro);
  TFonte Cnpj = Campo("CGC_TRANSPORTADORA");  // the carrier's
  TFonte Especie = Campo("ESPECIE_VOLUMES");
  TFonte Liquido = Valor("PESO_LIQUIDO", "###.000");  // the net weight
};
// The totals ("totais"), the carrier ("transportadora") and the volumes ("volumes"), every text in
// `estilo`.
TTabela Caixas(const TFontesCaixas& fontes, int estilo);

}  // namespace talvo::caldrix
