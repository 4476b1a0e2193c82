#pragma once
// Editions marvosk and trumbelo: one routine on two forms.
#include "print/outgoing_invoice/MarvoskFamily.h"

namespace talvo::saida {
TEdicaoMarvosk Marvosk();
TEdicaoMarvosk Trumbelo();
}  // namespace talvo::saida

namespace talvo {
void ImprimeNotaSaidaMarvosk(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaTrumbelo(host::TF_Nota_Faturada*& F_Nota_Faturada);
}  // namespace talvo
