#pragma once
// How a return reads the customer's boxes of a plant's head: the entry invoice's.
#include "print/plants/HeadSources.h"

namespace talvo::devolucao {

// The operation's code, the customer's legal name and document, the emission and entry dates as stored.
TFontesCabeca FontesCabecaDaDevolucao();
// ... the code with its dot, a foreigner's document as stored and "ISENTO" for an exempt customer.
TFontesCabeca FontesCabecaComEstrangeiro();

}  // namespace talvo::devolucao
