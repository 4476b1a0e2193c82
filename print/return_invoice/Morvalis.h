#pragma once
// Edition morvalis's return invoice.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeNotaDevolucaoMorvalis(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
