#pragma once
// Trade bills (duplicatas) of the host's invoice list, one routine per customer edition; each takes the
// host's variable that holds its TF_Nota_Faturada form.
namespace host {
class TF_Nota_Faturada;
}

namespace talvo {

void ImprimeDuplicataPalquena(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeDuplicataVirtonel(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeDuplicataHostrel(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeDuplicataOskaviel(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeDuplicataQuelbra(host::TF_Nota_Faturada*& F_Nota_Faturada);

}  // namespace talvo
