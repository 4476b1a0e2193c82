#pragma once
// Edition zendolo's return invoice, whose tables edition fendris moves to its own form.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"
#include "print/return_invoice/Frame.h"

namespace talvo {

namespace devolucao {
TEdicaoNotaDevolucao Zendolo();
}

void ImprimeNotaDevolucaoZendolo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoFendris(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
