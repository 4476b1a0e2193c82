#pragma once
// The morvalis plant's invoice form, 66 lines of 160 columns at 20 characters per inch: its head, totals,
// carrier and volumes as named tables, which the plant's outgoing, return and standalone editions take and
// change by name. A box that a family's document reads from a source of its own takes that source.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

namespace talvo::morvalis {

// The mark and the number on line 4, in the number's pitch.
TTabela Numero(int estilo);
// The nature of operation on line 9; name, document and emission on line 12; street, district,
// postcode and the exit or entry date on line 14; city, phone, state and registration on line 16.
TTabela Cabeca(const TFontesFamilia& fontes);

// The product columns ("produto"): no quantity.
TTabela Produto(const TFontesProduto& fontes);

// The totals ("totais") on lines 41 and 43, the freight as each family reads it.
TTabela Totais(TFonte frete);

// The carrier ("transportadora", "endereco_transportadora") on lines 46 and 48.
TTabela Transportadora();

// The volumes ("volumes") on line 50: the number as each family reads it, the weights in its mask.
TTabela Volumes(TFonte quantidade, const QString& mascaraPeso);

}  // namespace talvo::morvalis
