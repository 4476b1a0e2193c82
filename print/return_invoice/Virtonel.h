#pragma once
// The virtonel return invoices, old form and new.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

namespace talvo {

void ImprimeNotaDevolucaoVirtonel(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoVirtonelNovo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
