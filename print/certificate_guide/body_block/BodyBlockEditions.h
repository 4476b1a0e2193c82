#pragma once
// The editions printed over the form's body blocks: quelbra's certificate, faltero's and traskel's
// guides (the row family) and gorvin's certificate and guide (the strip family); faltero_wemblo's guide,
// the row family over a footer of its own.
#include "print/certificate_guide/body_block/BodyBlockFamily.h"

namespace talvo {

namespace certificado {
TEdicaoSobreCorpo CertificadoQuelbra();
TEdicaoSobreCorpo GuiaFaltero();
TEdicaoSobreCorpo GuiaTraskel();
TEdicaoSobreCorpo CertificadoGorvin();
TEdicaoSobreCorpo GuiaGorvin();
TEdicaoSobreCorpo GuiaFalteroWemblo();
TTabela RodapeFalteroWemblo();
}  // namespace certificado

void ImprimeCertificadoAvulsoQuelbra(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoFaltero(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoTraskel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeCertificadoAvulsoGorvin(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoGorvin(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);
void ImprimeGuiaTransitoAvulsoFalteroWemblo(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form);

}  // namespace talvo
