#pragma once
// What the returns read into the boxes of the plants' forms.
#include "print/plants/FamilySources.h"

namespace talvo::devolucao {

const TFontesFamilia& Fontes();
// ... the operation's code with its dot, a foreign customer's document as stored and "ISENTO" for an
// exempt customer.
TFontesFamilia FontesComEstrangeiro();
// The item row's: the product of the entry invoice, its weight as returned.
const TFontesProduto& FontesProduto();

}  // namespace talvo::devolucao
