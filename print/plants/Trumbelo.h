#pragma once
// The trumbelo plant's invoice form, 96 lines of 175 columns at 20 characters per inch: its head, totals,
// carrier and volumes as named tables, and the strike-outs over its boxes on a page that goes on, which
// the plant's outgoing, return and standalone editions take and change by name. Its boxes read what
// marvosk's do, the same routine printing both forms.
#include "print/plants/Marvosk.h"

namespace talvo::trumbelo {

// The mark and the number on line 4, the nature of operation on line 11; name, document and emission
// on line 15; street, district, postcode and the exit or entry date on line 17; city, phone, state and
// registration on line 20.
TTabela Cabeca(const TFontesFamilia& fontes);

// The totals ("totais"), the carrier ("transportadora") and the volumes ("volumes").
TTabela Caixas(const marvosk::TFontesCaixas& fontes);

// The receipt stub on line 90: the customer's trade name, the vehicle's plate and the number.
TTabela Canhoto();

// The boxes of a page that goes on struck out, over the form's printed boxes.
TTabela Riscados();

}  // namespace talvo::trumbelo
