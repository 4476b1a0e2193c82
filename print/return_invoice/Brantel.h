#pragma once
// The brantel family's return invoices: brantel, which hands a call for company 6 to its company-6
// layout, and brantelcp, which numbers its returns at print.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeNotaDevolucaoBrantel(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoBrantelQuimica(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoBrantelCP(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
