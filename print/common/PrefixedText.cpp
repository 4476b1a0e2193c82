/*
 * Because rtl::Copy starts at position 1, only the first `primeiros` characters are kept, the
 * prefix included.
 */
#include "print/common/PrefixedText.h"

#include "platform/rtl/Strings.h"

namespace talvo {

TFonte Prefixado(const QString& prefixo, TFonte fonte, int primeiros) {
  return [=](const TLinhaFonte& l) { return rtl::Copy(prefixo + fonte(l), 1, primeiros); };
}

}  // namespace talvo
