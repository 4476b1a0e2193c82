/*
 * Each function derives a family's sources from a copy; ComDocumento keeps the existing
 * registration when no inscricao is given.
 */
#include "print/plants/FamilySources.h"

namespace talvo {

TFontesFamilia SemSubstituicao(TFontesFamilia fontes) {
  fontes.BaseIcmsSubstituicao = fontes.IcmsSubstituicao = Literal("0,00");
  return fontes;
}

TFontesFamilia ComDocumento(TFontesFamilia fontes, TFonte documento, TFonte inscricao) {
  fontes.Documento = std::move(documento);
  if (inscricao) fontes.Inscricao = std::move(inscricao);
  return fontes;
}

}  // namespace talvo
