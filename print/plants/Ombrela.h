#pragma once
// The ombrela plant's invoice form, 66 lines of 160 columns at 20 characters per inch: its head, totals,
// carrier, volumes and receipt stub as named tables, and the strike-outs over its boxes on a page that
// goes on, which the plant's outgoing, return and standalone editions take and change by name. A box
// that a family's document reads from a source of its own takes that source.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

namespace talvo::ombrela {

// The nature of operation on line 8; name, document and emission on line 11; street, district, postcode
// and the exit or entry date on line 13; city, phone, state and registration on line 15. The mark and
// the number above stand apart in each family.
TTabela Cabeca(const TFontesFamilia& fontes);

// What a family's document reads into the boxes of its own.
struct TFontesCaixas {
  TFonte Frete;
  TFonte DocumentoTransportadora;
  TFonte Volumes;       // the number of volumes
  QString MascaraPeso;  // of the gross and net weights
};
// The totals ("totais"), the carrier ("transportadora", "endereco_transportadora") and the volumes
// ("volumes").
TTabela Caixas(const TFontesCaixas& fontes);
// The boxes of a page that goes on struck out where `caixas` has them, the carrier's name and street a
// column into their boxes.
TTabela Riscados(const TTabela& caixas);

// The receipt stub on line 63: the customer (the source), "Valor Total: " and the total, the number.
TTabela Canhoto(TFonte cliente, TFonte numero);

// The product's description (the field `campo`, 40 characters); a product sold by the kilogram names its
// quantity after it, the others print it in a box of their own, when there is one.
TFonte DescricaoComQuantidade(const QString& campo);

}  // namespace talvo::ombrela
