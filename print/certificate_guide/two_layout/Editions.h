#pragma once
// The editions of the two-layout family besides sorvane: each one's layouts as sorvane's moved, or as
// tables of its own, and the routine its export runs.
#include "print/certificate_guide/two_layout/TwoLayoutFamily.h"

namespace talvo {

namespace certificado {
TEdicaoDuasFormas CertificadoSorvanePardel();
TEdicaoDuasFormas GuiaSorvanePardel();
TEdicaoDuasFormas CertificadoSorvaneHalvik();
TEdicaoDuasFormas GuiaSorvaneHalvik();
TEdicaoDuasFormas CertificadoSorvaneKelmo();
TEdicaoDuasFormas CertificadoDrosna();
TEdicaoDuasFormas GuiaTulven();
TEdicaoDuasFormas GuiaHalvik();
}  // namespace certificado

void ImprimeCertificadoAvulsoSorvanePardel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoSorvanePardel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoSorvaneHalvik(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoSorvaneHalvik(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoSorvaneKelmo(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoDrosna(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoTulven(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoHalvik(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

}  // namespace talvo
