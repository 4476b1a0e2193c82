#pragma once
// The zendolo family's 100-line forms: zendolo's tables, which fendris and vostrin take with cells moved
// by name, and the company-3 dispatch all three share.
#include "print/plants/Fendris.h"
#include "print/standalone_invoice/Blocks.h"

namespace talvo::avulsa {

TEdicaoNotaAvulsa Zendolo();
// What the fendris form's boxes read: the substitution boxes 0, the weights to three decimals.
TFontesFamilia FontesFendris();

}  // namespace talvo::avulsa
