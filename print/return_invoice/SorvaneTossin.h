#pragma once
// Edition sorvane tossin's return invoice, also the layout of company 4 of the sorvane editions.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeNotaDevolucaoSorvaneTossin(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
