#include "print/plants/FamilySources.h"

namespace talvo {

TFontesFamilia SemSubstituicao(TFontesFamilia fontes) {
  fontes.BaseIcmsSubstituicao = fontes.IcmsSubstituicao = Literal("0,00");
  return fontes;
}

}  // namespace talvo
