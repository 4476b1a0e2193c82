// Edition traskel's guide over the guide's body block C: 10 items a page from line 14, 3 columns to the
// left; observation rows of 119, and a mark of its own column at each place.
#include "core/ExportTable.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoSobreCorpo GuiaTraskel() {
  return {.Geometria = {.PrimeiraLinha = 14, .Deslocamento = -3},
          .Capacidade = 10,
          .Item = LinhaDeItem(8, 73, 89, 113),
          .Corpo = ImprimirCorpoGuiaTransitoC,
          .Linhas = TLinhasDeObservacao{.Continua = {.Itens = 125, .Fecho = 63, .Observacoes = {100, 90, 90}},
                                        .Asteriscos = 74,
                                        .ColunaAsteriscos = 8,
                                        .Largura = 119}};
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeGuiaTransitoAvulsoTraskel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoSobreCorpo<certificado::GuiaTraskel>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(90, ex_impressao_guia_transito_traskel, talvo::ImprimeGuiaTransitoAvulsoTraskel, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaTraskel(),
                                           talvo::certificado::CorpoGuiaTransitoC()));
