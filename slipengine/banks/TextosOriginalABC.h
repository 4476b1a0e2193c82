#pragma once
// The slip texts that banks 212 and 246 share: the two differ only in code and name.

#include "slipengine/banks/FamiliaAgenciaCarteira.h"

namespace talvo::slip {

TextosAgenciaCarteira TextosOriginalABC();

}  // namespace talvo::slip
