// Edition drosna: the sorvane certificate from line 18, the edible form holding 16 items and printed 4
// columns further right with its place-and-date line a line higher; its check marked with its program.
#include "core/ExportTable.h"
#include "print/certificate_guide/two_layout/Editions.h"
#include "print/certificate_guide/two_layout/Sorvane.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoDuasFormas CertificadoDrosna() {
  TEdicaoDuasFormas e = CertificadoSorvane();
  e.PrimeiraLinhaConsulta = "SELECT /*PRG#8156*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ";
  TFormaCertificado& comestivel = e.Comestivel;
  comestivel.PrimeiraLinha = 18;
  comestivel.Capacidade = 16;
  comestivel.Deslocamento = 4;
  comestivel.Rodape = MesmoRodape(Alterada(comestivel.Rodape.Final, {
                                                                        Para("data.local", 49, 53),
                                                                        Para("data.dia", 49, 92),
                                                                        Para("data.mes", 49, 108),
                                                                        Para("data.ano", 49, 142),
                                                                    }));
  e.NaoComestivel.PrimeiraLinha = 18;
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoDrosna(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::CertificadoDrosna>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(104, ex_impressao_certificado_sanitario_drosna, talvo::ImprimeCertificadoAvulsoDrosna,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoDrosna()));
