#pragma once
// How an outgoing invoice reads the customer's boxes of a plant's head.
#include "print/plants/HeadSources.h"

namespace talvo::saida {

// The CFOP with its dot, the customer's name, document in pieces (or a foreigner's as stored), the
// emission and exit dates, the registration by the customer's kind.
TFontesCabeca FontesCabecaDaNota();

}  // namespace talvo::saida
