// Edition traskel's guide over the guide's body block C: 10 items a page from line 14, 3 columns to the
// left; observation rows of 119, and a mark of its own column at each place.
#include "core/ExportTable.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoSobreCorpo GuiaTraskel() {
  return {{14, -3},
          std::nullopt,
          10,
          LinhaDeItem(8, 73, 89, 113),
          ImprimirCorpoGuiaTransitoC,
          TLinhasDeObservacao{{125, 63, {100, 90, 90}}, 74, 8, 119}};
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeGuiaTransitoAvulsoTraskel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoSobreCorpo<certificado::GuiaTraskel>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(90, ex_impressao_guia_transito_traskel, talvo::ImprimeGuiaTransitoAvulsoTraskel,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaTraskel(),
                                           talvo::certificado::CorpoGuiaTransitoC()));
