#pragma once
// Cells of the forms that print a number or a rate bare, without a mask of fixed width.
#include "print/common/CellTable.h"

namespace talvo {

// The document's number as it prints on these forms: its digits, the last six of a longer one.
TFonte SeisUltimosDigitos();

// A rate and a percent sign ("0%"); a missing rate through `mascaraNula`, which prints the sign alone.
TFonte Percentual(const QString& campo, const QString& mascaraNula);

}  // namespace talvo
