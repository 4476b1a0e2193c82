// Edition SorvaneHalvik: both documents on the sorvane certificate's edible form in either layout, their
// edible checks marked with their program numbers; the guide's footer at a page break has its
// right-hand texts of its own.
#include "core/ExportTable.h"
#include "print/certificate_guide/two_layout/Editions.h"
#include "print/certificate_guide/two_layout/Sorvane.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

TEdicaoDuasFormas SorvaneHalvik(const char* primeiraLinhaConsulta) {
  TEdicaoDuasFormas e = CertificadoSorvane();
  e.PrimeiraLinhaConsulta = primeiraLinhaConsulta;
  e.NaoComestivel = e.Comestivel;
  return e;
}

}  // namespace

// The certificate changes nothing beyond the shared base.
TEdicaoDuasFormas CertificadoSorvaneHalvik() {
  return SorvaneHalvik("SELECT /*PRG#8276*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ");
}

// The guide is built on the certificate's form, not GuiaSorvane's.
TEdicaoDuasFormas GuiaSorvaneHalvik() {
  TEdicaoDuasFormas e = SorvaneHalvik("SELECT /*PRG#8275*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ");
  // Only the page-break footer is rebuilt from Final. On the edible form the consignee moves one
  // column right, from 106 to 107, and on the inedible form the sender moves too. The two forms
  // are separate members, so neither edit reaches the other.
  TRodapes& comestivel = e.Comestivel.Rodape;
  comestivel.Quebra = Alterada(comestivel.Final, {Desloca("origem.consignatario", 0, 1)});
  TRodapes& naoComestivel = e.NaoComestivel.Rodape;
  naoComestivel.Quebra =
      Alterada(naoComestivel.Final, {Desloca("origem.consignatario", 0, 1), Desloca("embarque.remetente", 0, 1)});
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoSorvaneHalvik(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::CertificadoSorvaneHalvik>(Form);
}

void ImprimeGuiaTransitoAvulsoSorvaneHalvik(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::GuiaSorvaneHalvik>(Form);
}

}  // namespace talvo

// Both documents register with layouts from the same builders their print routines use.
TALVO_EDICAO_1(107, ex_ImpressaoCertificadoSanitarioSorvaneHalvik, talvo::ImprimeCertificadoAvulsoSorvaneHalvik,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoSorvaneHalvik()));
TALVO_EDICAO_1(91, ex_ImpressaoGuiaTransitoSorvaneHalvik, talvo::ImprimeGuiaTransitoAvulsoSorvaneHalvik,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaSorvaneHalvik()));
