// Edition hostrel's certificate: caldrix's form with the observation block in place of the rows, a page
// of its own for each invoice number of the rows, the mark below the item area, and the preview.
#include "core/ExportTable.h"
#include "print/certificate_guide/continuation/ContinuationEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoContinuada CertificadoHostrel() {
  constexpr int E = Estilo17cpp;
  TEdicaoContinuada e = CertificadoCaldrix();
  e.EmbarcadorDaEdicao = QStringLiteral("hostrel");
  e.Continua = TContinua{.Linha = TLinhaContinua::AposArea, .Coluna = 124, .Estilo = E};
  e.Fecho = {.Largura = 126, .Coluna = 9, .Estilo = E};
  e.Observacoes = TObservacoes::Quadro;
  e.PaginaPorNota = true;
  e.Visualiza = true;
  e.Rodape = Alterada(e.Rodape,
                      {Troca("totais.notas", {"totais.notas", 24, 22, NotasOuNotaDaQuebra(), 0, TAjuste::Nenhum, E})});
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoHostrel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoContinuada<certificado::CertificadoHostrel>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(112, ex_impressao_certificado_sanitario_hostrel, talvo::ImprimeCertificadoAvulsoHostrel,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoHostrel()));
