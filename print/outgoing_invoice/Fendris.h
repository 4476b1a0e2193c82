#pragma once
// Edition fendris, whose tables editions zendolo and vostrin take with cells moved by name.
#include "print/outgoing_invoice/FendrisFamily.h"
#include "print/outgoing_invoice/FormSources.h"
#include "print/plants/Fendris.h"

namespace talvo::saida {

TEdicaoNotaSaida Fendris();

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaFendris(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaZendolo(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaVostrin(host::TF_Nota_Faturada*& F_Nota_Faturada);

}  // namespace talvo
