#pragma once
// The editions of the continuation family: caldrix's certificate, the model, the certificates told as
// its tables changed, marvosk's own form, and caldrix's guide.
#include "print/certificate_guide/continuation/ContinuationFamily.h"

namespace talvo {

namespace certificado {
TEdicaoContinuada CertificadoCaldrix();
TEdicaoContinuada CertificadoCaldrixNorte();
TEdicaoContinuada CertificadoHostrel();
TEdicaoContinuada CertificadoBrantel();
TEdicaoContinuada CertificadoMarvosk();
TEdicaoContinuada GuiaCaldrix();
}  // namespace certificado

void ImprimeCertificadoAvulsoCaldrix(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoCaldrixNorte(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoHostrel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoBrantel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoMarvosk(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoCaldrix(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

}  // namespace talvo
