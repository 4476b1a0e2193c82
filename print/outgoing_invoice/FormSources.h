#pragma once
// What the invoices read into the boxes of the plants' forms.
#include "print/plants/FamilySources.h"

namespace talvo::saida {

const TFontesFamilia& Fontes();
// ... with the customer's document cut by character positions (a foreign customer's zeros), as the
// brantel, marvosk and trumbelo forms print it.
TFontesFamilia FontesComDocumentoEmPedacos();
// The item row's, the weight net; the rate only where no valid SUFRAMA registration exempts the sale.
const TFontesProduto& FontesProduto();

}  // namespace talvo::saida
