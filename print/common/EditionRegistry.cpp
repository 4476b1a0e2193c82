#include "print/common/EditionRegistry.h"

// Bounds of the rows the linker gathers; weak, so that a program linking no edition still links.
extern "C" {
extern const talvo::TEdicaoRegistrada* const __start_talvo_edicoes[] __attribute__((weak));
extern const talvo::TEdicaoRegistrada* const __stop_talvo_edicoes[] __attribute__((weak));
}

namespace talvo {

std::vector<const TEdicaoRegistrada*> EdicoesRegistradas() {
  std::vector<const TEdicaoRegistrada*> edicoes;
  if (__start_talvo_edicoes) edicoes.assign(__start_talvo_edicoes, __stop_talvo_edicoes);
  return edicoes;
}

}  // namespace talvo
