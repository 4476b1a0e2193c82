// Edition faltero's guide over the guide's body block A: quelbra's rows, 12 items a page, from line 11
// and 5 columns to the left with "METODO_C", else from line 12.
#include "core/ExportTable.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoSobreCorpo GuiaFaltero() {
  TEdicaoSobreCorpo e = CertificadoQuelbra();
  e.ComMetodoC = TGeometriaCorpo{.PrimeiraLinha = 11, .Deslocamento = -5};
  e.Capacidade = 12;
  e.Corpo = ImprimirCorpoGuiaTransitoA;
  // Without "METODO_C" the twelfth item row is the block's totals line.
  e.Sobreposicoes = {{"produto", "totais"}};
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeGuiaTransitoAvulsoFaltero(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoSobreCorpo<certificado::GuiaFaltero>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(89, ex_impressaoGuiaTransitoFaltero, talvo::ImprimeGuiaTransitoAvulsoFaltero, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaFaltero(),
                                           talvo::certificado::CorpoGuiaTransitoA(false),
                                           talvo::certificado::CorpoGuiaTransitoA(true)));
