#pragma once
// Edition marvosk, whose routine trumbelo takes on its own form.
#include "print/outgoing_invoice/MarvoskFamily.h"

namespace talvo::saida {
TEdicaoMarvosk Marvosk();
}  // namespace talvo::saida

namespace talvo {
void ImprimeNotaSaidaMarvosk(host::TF_Nota_Faturada*& F_Nota_Faturada);
}  // namespace talvo
