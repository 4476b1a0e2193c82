#pragma once
// Bank slips on the pre-printed forms of the banks and of one customer edition. Each takes the host's
// titles dataset and the host's print component, by reference to the host's variables.
namespace db {
class TQuery;
}
namespace rdprint {
class TRDprint;
}

namespace talvo {

void ImprimeBoletosNotaSaidaBancoDoBrasil(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint);
void ImprimeBoletosNotaSaidaBradesco(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint);
void ImprimeBoletosNotaSaidaCredinosp(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint);
void ImprimeBoletosNotaSaidaReal(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint);
void ImprimeBoletoQuelbra(db::TQuery*& Titulos, rdprint::TRDprint*& RDprint);

}  // namespace talvo
