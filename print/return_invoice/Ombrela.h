#pragma once
// Edition ombrela's return invoice: a return of many items runs on over several pages.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeNotaDevolucaoOmbrela(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
