#pragma once
// The brantel plant's invoice form, 66 lines of 166 columns: its head and its boxes of totals, carrier
// and volumes as named tables, which the plant's outgoing, return and standalone editions take and
// change by name. A box that a family's document reads from a source of its own takes that source; the
// form of brantelcp and that of the second company (company 6) are the same boxes moved.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

#include <utility>
#include <vector>

namespace talvo::brantel {

// The number, the operation's nature, the customer ("cliente"), address ("endereco") and city
// ("municipio") lines; the mark beside the number stands apart in each family.
TTabela Cabeca(const TFontesFamilia& fontes);

// What a family's document reads into the boxes of its own.
struct TFontesCaixas {
  TFonte Frete;
  TFonte Volumes;       // the number of volumes
  QString MascaraPeso;  // of the gross and net weights
};
// The totals ("totais"), the carrier ("transportadora") and the volumes ("volumes") of the last page.
TTabela Caixas(const TFontesCaixas& fontes);
// The boxes of a continued page struck out, where `caixas` has them, within the block `bloco` when one is
// given.
TTabela Riscados(const TTabela& caixas, const QString& bloco = {});

// brantelcp's form: the head five lines lower, its district box on line 19, the boxes three lower.
std::vector<TAlteracao> CabecaCP();
std::vector<TAlteracao> CaixasCP();
// The second company's form: the head's boxes and the carrier's a few columns to the right.
std::vector<TAlteracao> CabecaQuimica();
std::vector<TAlteracao> CaixasQuimica();

}  // namespace talvo::brantel
