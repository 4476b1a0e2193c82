#pragma once
// The editions of the asterisk-filled family: yelvaro's, kostrab's and dunvel_alimentos' certificates
// and guides, and nebrant's certificate and guide with their footers of their own.
#include "print/certificate_guide/asterisk/AsteriskFamily.h"

namespace talvo {

namespace certificado {
TEdicaoAsteriscos CertificadoYelvaro();
TEdicaoAsteriscos GuiaYelvaro();
TEdicaoAsteriscos CertificadoKostrab();
TEdicaoAsteriscos GuiaKostrab();
TEdicaoAsteriscos CertificadoDunvelAlimentos();
TEdicaoAsteriscos GuiaDunvelAlimentos();
TEdicaoAsteriscos CertificadoNebrant();
TEdicaoAsteriscos GuiaNebrant();
}  // namespace certificado

void ImprimeCertificadoAvulsoYelvaro(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoYelvaro(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoKostrab(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoKostrab(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoDunvelAlimentos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoDunvelAlimentos(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoNebrant(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoNebrant(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

}  // namespace talvo
