#pragma once
// The CIF freight note some editions print under the observations, as part of their item limit.
#include "print/outgoing_invoice/Frame.h"

namespace talvo::saida {

// A spare line when the item lines are fewer than `abaixoDe`; then, for an invoice with freight, the
// note on the current line at the column, taking an item line; then the edition's item limit.
TBloco NotaCifELimite(int abaixoDe, int coluna);

}  // namespace talvo::saida
