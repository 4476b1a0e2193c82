#pragma once
// What the standalone invoices read into the boxes of the plants' forms.
#include "print/plants/FamilySources.h"

namespace talvo::avulsa {

const TFontesFamilia& Fontes();

}  // namespace talvo::avulsa
