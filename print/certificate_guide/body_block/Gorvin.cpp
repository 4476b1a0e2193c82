// Edition gorvin's certificate and guide over body block B: 22 items a page from line 15, 5 columns to
// the left; the memo in strips of 150 after "OBS: ", the item lines left filled with asterisks. The
// guide breaks a full last page before its strips.
#include "core/ExportTable.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoSobreCorpo CertificadoGorvin() {
  return {.Geometria = {.PrimeiraLinha = 15, .Deslocamento = -5},
          .Capacidade = 22,
          .Item = LinhaDeItem(12, 98, 118, 135),
          .Corpo = ImprimirCorpoCertificadoB,
          .Faixas = TFaixas{.QuebraAntes = false, .CorpoDasFaixas = ImprimirCorpoGuiaTransitoB}};
}

TEdicaoSobreCorpo GuiaGorvin() {
  TEdicaoSobreCorpo e = CertificadoGorvin();
  e.Corpo = ImprimirCorpoGuiaTransitoB;
  e.Faixas = TFaixas{.QuebraAntes = true, .CorpoDasFaixas = ImprimirCorpoGuiaTransitoB};
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoGorvin(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoSobreCorpo<certificado::CertificadoGorvin>(Form);
}

void ImprimeGuiaTransitoAvulsoGorvin(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoSobreCorpo<certificado::GuiaGorvin>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(103, ex_impressao_certificado_sanitario_gorvin, talvo::ImprimeCertificadoAvulsoGorvin,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoGorvin(), talvo::certificado::CorpoB()));
TALVO_EDICAO_1(86, ex_impressao_guia_transito_gorvin, talvo::ImprimeGuiaTransitoAvulsoGorvin, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaGorvin(), talvo::certificado::CorpoB()));
