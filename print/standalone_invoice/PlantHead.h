#pragma once
// How a standalone invoice reads the customer's boxes of a plant's head.
#include "print/plants/HeadSources.h"

namespace talvo::avulsa {

// The CFOP with its dot, the customer's name and document by its kind, the emission and exit dates,
// the registration as the edition's profile reads it.
TFontesCabeca FontesCabecaAvulsa();

}  // namespace talvo::avulsa
