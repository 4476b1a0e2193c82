#pragma once
// The item area of the first form (the sorvane plants' forms): the frame's item rows, one empty line, the
// body and ICMS observations, and the CIF freight line right under them; without observations the
// freight line stands two lines under the items, one when the area is near its limit. An invoice of more
// rows than the area's limit, or whose area would print below `ultimaLinha` (the line above the totals),
// is refused.
#include "print/standalone_invoice/Frame.h"

namespace talvo::avulsa {

TBloco AreaDoPrimeiroFormulario(int ultimaLinha);

}  // namespace talvo::avulsa
