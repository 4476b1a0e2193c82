#pragma once
// The unit an item row's product is kept in, which decides whether its weight or its quantity prints.
#include "print/common/CellTable.h"

namespace talvo {

// The product is kept by the kilogram ("KG").
bool PorQuilo(const TLinhaFonte& l);

}  // namespace talvo
