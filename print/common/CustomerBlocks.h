#pragma once
// The customer blocks of the pre-printed forms that the outgoing and the standalone invoices of a plant
// share: the same boxes at the same places, the document and the registration read as each family
// keeps them.
#include "print/common/CellTable.h"

namespace talvo {

// The derwalt forms: name, document and emission on line 10; street, district, postcode and exit date on
// line 12; city, state, registration and the workstation's clock as the page is laid out on line 14.
TTabela ClienteDerwalt(TFonte documento);

// The ombrela forms: name, document and emission on line 11; street, district, postcode and exit date on
// line 13; city, phone, state and registration on line 15.
TTabela ClienteOmbrela(TFonte documento, TFonte inscricao);

// The trumbelo forms: the exit mark and the number on line 4, the nature of operation on line 11; name,
// document and emission on line 15; street, district, postcode and exit date on line 17; city, phone,
// state and registration on line 20.
TTabela CabecaTrumbelo(TFonte documento, TFonte inscricao);

}  // namespace talvo
