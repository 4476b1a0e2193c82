#pragma once
// Edition sorvane tossin, whose tables edition sorvane ruvet takes with cells moved by name.
#include "print/outgoing_invoice/Frame.h"

namespace talvo::saida {

TEdicaoNotaSaida SorvaneTossin();
// The first `quantas` of the five installment places of the form.
TBloco ParcelasSorvane(int quantas);

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvaneTossin(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaSorvaneRuvet(host::TF_Nota_Faturada*& F_Nota_Faturada);

}  // namespace talvo
