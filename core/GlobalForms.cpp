/*
 * Holds one process-wide set of form hooks, created on first use.
 */
#include "core/GlobalForms.h"

namespace talvo {

FormulariosGlobais& Formularios() {
  static FormulariosGlobais formularios;
  return formularios;
}

}  // namespace talvo
