#pragma once
// Edition sorvane on its continuous form, whose tables the continuous forms of the plants pardel and
// kelmo take with cells moved by name.
#include "print/outgoing_invoice/ContinuousFrame.h"

namespace talvo::saida {
TEdicaoContinua SorvaneContinuo();
}

namespace talvo {
void ImprimeNotaSaidaSorvaneContinuo(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaSorvanePardel(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaSorvaneKelmo(host::TF_Nota_Faturada*& F_Nota_Faturada);
}  // namespace talvo
