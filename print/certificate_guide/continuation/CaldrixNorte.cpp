// Edition caldrixnorte's certificate: caldrix's form without the page totals, sent by the edition's
// distributor and shipped by the current row's shipper.
#include "core/ExportTable.h"
#include "print/certificate_guide/continuation/ContinuationEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoContinuada CertificadoCaldrixNorte() {
  constexpr int E = Estilo17cpp;
  TEdicaoContinuada e = CertificadoCaldrix();
  e.EmbarcadorDaEdicao.clear();
  e.Rodape = Alterada(
      e.Rodape,
      {
          Sem("totais.peso"),
          Sem("totais.quantidade"),
          Troca("remetente", {"remetente", 26, 86, DaEdicao("caldrixnorte", "Remetente"), 0, TAjuste::Nenhum, E}),
          Troca("embarcador", {"embarcador", 28, 86, Campo("EMBARCADOR"), 0, TAjuste::Nenhum, E}),
      });
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoCaldrixNorte(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoContinuada<certificado::CertificadoCaldrixNorte>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(113, ex_impressao_certificado_sanitario_caldrixnorte, talvo::ImprimeCertificadoAvulsoCaldrixNorte,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoCaldrixNorte()));
