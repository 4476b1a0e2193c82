#pragma once
// A source's text behind a fixed label, cut to the width of the box it prints in.
#include "print/common/CellTable.h"

namespace talvo {

// `prefixo` and the source's text, their first `primeiros` characters.
TFonte Prefixado(const QString& prefixo, TFonte fonte, int primeiros);

}  // namespace talvo
