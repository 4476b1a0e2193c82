#pragma once
// Edition sorvane of the two-layout certificate and guide, the base the family's other editions move.
#include "print/certificate_guide/two_layout/TwoLayoutFamily.h"

namespace talvo {

namespace certificado {
TEdicaoDuasFormas CertificadoSorvane();
TEdicaoDuasFormas GuiaSorvane();
}  // namespace certificado

void ImprimeCertificadoAvulsoSorvane(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoSorvane(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

}  // namespace talvo
