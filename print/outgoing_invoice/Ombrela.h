#pragma once
// Edition ombrela, and its run-on forms: how many forms an invoice takes.
#include "host/form_classes/TF_Nota_Faturada.h"

#include <QString>

namespace talvo::saida {

// The forms an invoice takes by the edition's break rule, from the row units of its items and their count.
int FolhasOmbrela(int unidades, int contagem);

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaOmbrela(host::TF_Nota_Faturada*& F_Nota_Faturada);

}  // namespace talvo
