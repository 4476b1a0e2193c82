// Edition quelbra's certificate over body block A: 10 items a page, from line 13 and 10 columns to the
// left with "METODO_C", else from line 12; an asterisk row and three observation rows of 126.
#include "core/ExportTable.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoSobreCorpo CertificadoQuelbra() {
  return {.Geometria = {.PrimeiraLinha = 12, .Deslocamento = 0},
          .ComMetodoC = TGeometriaCorpo{.PrimeiraLinha = 13, .Deslocamento = -10},
          .Capacidade = 10,
          .Item = LinhaDeItem(15, 76, 97, 113),
          .Corpo = ImprimirCorpoCertificadoA,
          .Linhas = TLinhasDeObservacao{.Continua = {.Itens = 125, .Fecho = 125, .Observacoes = {125, 125, 125}},
                                        .Asteriscos = 70,
                                        .ColunaAsteriscos = 15,
                                        .Largura = 126}};
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoQuelbra(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicaoSobreCorpo<certificado::CertificadoQuelbra>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(102, ex_impressao_certificado_sanitario_quelbra, talvo::ImprimeCertificadoAvulsoQuelbra,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoQuelbra(),
                                           talvo::certificado::CorpoCertificadoA(false),
                                           talvo::certificado::CorpoCertificadoA(true)));
