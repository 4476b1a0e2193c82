/*
 * Builds the palquena forms' shared texts from a fixed declaration and the edition settings read
 * through TextoDaEdicao under "palquena".
 */
#include "print/common/PalquenaForm.h"

#include "print/common/EditionSettings.h"

namespace talvo {

QString DeclaracaoPalquena() {
  // The return point is appended right after the colon, with no space added.
  return QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
                        "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
                        "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
         TextoDaEdicao("palquena", "LocalDevolucao");
}

QString RegistroMinisterioPalquena() { return TextoDaEdicao("palquena", "RegistroMinisterio"); }

}  // namespace talvo
