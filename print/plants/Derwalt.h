#pragma once
// The derwalt plant's invoice form, 66 lines of 136 to 140 columns: its head, totals, carrier and volumes
// as named tables, and the strike-outs over those boxes on a page that goes on, which the plant's
// outgoing, return and standalone editions print alike. The amounts stand right-aligned in their boxes.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

namespace talvo::derwalt {

// The nature of operation on line 7 (its first `larguraNatureza` characters; 0: all); name, document and
// emission on line 10; street, district, postcode and the exit or entry date on line 12; city, state,
// registration and the workstation's clock as the page is laid out on line 14. The document and the
// dates are the family's; the mark and the number above stand apart in each family.
TTabela Cabeca(const TFontesFamilia& fontes, int larguraNatureza = 0);

// What a family's document reads into the boxes of its own.
struct TFontesCaixas {
  QString CampoIpi;  // the IPI total
  int LarguraIpi = 12;
  TFonte Documento = Campo("CGC_TRANSPORTADORA");  // the carrier's
  TFonte Volumes = Campo("QUANTIDADE_VOLUMES");
};
// The totals ("totais"), the carrier ("transportadora", "endereco_transportadora") and the volumes
// ("volumes").
TTabela Caixas(const TFontesCaixas& fontes);

// The boxes of a continued page struck out, over the form's printed boxes rather than the amounts' cells.
TTabela Riscados();

}  // namespace talvo::derwalt
