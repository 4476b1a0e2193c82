#pragma once
// The palquena plant's invoice form, 66 lines: its head and the boxes of its foot (the totals, the carrier
// and the volumes) as named tables, which the plant's outgoing, return and standalone editions print from
// their own sources, and the boxes a page that goes on strikes out, derived from the foot's cells so that
// they stand where those cells stand. What the form prints alike whatever the document:
// the declaration on the packing of its products and the plant's registration.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

#include <QString>

namespace talvo::palquena {

// The declaration's sentences and the plant's return point (an edition setting), joined.
QString Declaracao();
// The plant's registration at the agriculture ministry (an edition setting).
QString RegistroMinisterio();

// The nature of operation on line 7 (its first `larguraNatureza` characters; 0: all) with its code; name,
// document and emission on line 10; street, district, postcode and the exit or entry date on line 12;
// city, state and registration on line 14. The document and the dates are the family's; the mark above
// stands apart in each family.
TTabela Cabeca(const TFontesFamilia& fontes, int larguraNatureza = 0);

// What a family's document reads into the boxes of the foot its own way.
struct TFontesCaixas {
  TFonte Ipi;                      // the IPI total
  TFonte DocumentoTransportadora;  // the carrier's
  TFonte Volumes;                  // how many volumes
};
// The totals ("totais") on lines 42 and 44, the carrier ("transportadora", "endereco_transportadora") on
// 47 and 49, the volumes and their weights ("volumes") on 51.
TTabela Caixas(const TFontesCaixas& fontes);

// The foot's boxes struck out over the places of its cells, named as those cells within `bloco` when one
// is given; `larguraFrete`: the width of the freight type's box.
TTabela Riscados(int larguraFrete, const QString& bloco = {});

}  // namespace talvo::palquena
