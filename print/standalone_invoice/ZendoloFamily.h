#pragma once
// The zendolo family's 100-line forms: zendolo's tables, which fendris and vostrin take with cells moved,
// and the company-3 dispatch all three share.
#include "print/standalone_invoice/Blocks.h"

namespace talvo::avulsa {

struct TEdicaoZendolo {
  TEdicaoNotaAvulsa Edicao;
  TBlocosInferiores Inferiores;
};

TEdicaoZendolo Zendolo();
// The edition with its lower blocks as its last step.
TEdicaoNotaAvulsa ComInferiores(TEdicaoZendolo zendolo);

}  // namespace talvo::avulsa
