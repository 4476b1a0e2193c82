#pragma once
// The return invoices of editions marvosk and trumbelo.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeNotaDevolucaoMarvosk(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoTrumbelo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
