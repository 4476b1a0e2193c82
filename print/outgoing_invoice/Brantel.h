#pragma once
// Edition brantel, whose tables brantelcp and the second company's form take with cells moved by name.
#include "print/outgoing_invoice/BrantelFamily.h"

namespace talvo::saida {
TEdicaoBrantel Brantel();
TEdicaoBrantel BrantelCP();
TEdicaoBrantel BrantelQuimica();
}  // namespace talvo::saida

namespace talvo {
void ImprimeNotaSaidaBrantel(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaBrantelCP(host::TF_Nota_Faturada*& F_Nota_Faturada);
// Company 6's form, reached through brantel's company dispatch.
void ImprimeNotaSaidaBrantelQuimica(host::TF_Nota_Faturada*& F_Nota_Faturada);
}  // namespace talvo
