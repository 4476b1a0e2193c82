#pragma once
// The note of an invoice whose freight the sender pays (CIF), as every family prints it.
#include "platform/rdprint/RDprint.h"

namespace talvo {

// The note with the freight's amount, under the cell name `observacoes.frete`.
void ImprimeFreteCif(rdprint::TRDprint& rd, int linha, int coluna, double frete);

}  // namespace talvo
