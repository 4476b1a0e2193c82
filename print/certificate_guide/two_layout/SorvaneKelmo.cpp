// Edition sorvane_kelmo: one layout for both kinds, 16 items from line 20, the footer from line 38; a
// seal time not given prints as "XXXXXX" and the year has two digits.
#include "core/ExportTable.h"
#include "print/certificate_guide/two_layout/Editions.h"
#include "print/certificate_guide/two_layout/Sorvane.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

TEdicaoDuasFormas CertificadoSorvaneKelmo() {
  constexpr int E = Estilo17cpp;
  TEdicaoDuasFormas e = CertificadoSorvane();
  TFormaCertificado& f = e.Comestivel;
  f.PrimeiraLinha = 20;
  f.Capacidade = 16;
  // The item columns 77, 100 and 130 match the totals placed below them, so each figure stands
  // under its items.
  f.Item = Alterada(
      f.Item, {Para("produto.peso", 0, 77), Para("produto.quantidade", 0, 100), Para("produto.natureza", 0, 130)});
  // The footer drops 3 lines, and its right-hand fields also move 9 columns, from 106 to 115. The
  // seal time is replaced in place at 48, 49 so that it prints XXXXXX when none was given. The
  // year is replaced at 53, 150 by a two-digit one.
  f.Rodape = MesmoRodape(Alterada(
      f.Rodape.Final, {
                          Para("totais.peso", 38, 77),
                          Para("totais.quantidade", 38, 100),
                          Para("totais.temperatura", 38, 130),
                          Desloca("totais", 3),
                          Desloca("embarque.remetente", 3, 9),
                          Desloca("embarque", 3),
                          Desloca("origem.consignatario", 3, 9),
                          Desloca("origem", 3),
                          Para("sif.numero", 44, 40),
                          Desloca("sif.embarcador", 3, 9),
                          Para("transporte.meio", 46, 34),
                          Desloca("transporte.destino", 3, 9),
                          Troca("lacre.hora", {"lacre.hora", 48, 49, HoraLacre("XXXXXX"), 0, TAjuste::Nenhum, E}),
                          Desloca("lacre.numero", 3, 9),
                          Para("vias", 50, 90),
                          Para("data.local", 53, 62),
                          Para("data.mes", 53, 117),
                          Troca("data.ano", {"data.ano", 53, 150, Hoje("YY"), 0, TAjuste::Nenhum, E}),
                          Desloca("data", 3),
                      }));
  // The copy is made after every edit, so the inedible kind prints exactly like the edible one.
  e.NaoComestivel = f;
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

// Printing and the registration below both take their layout from CertificadoSorvaneKelmo.
void ImprimeCertificadoAvulsoSorvaneKelmo(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::CertificadoSorvaneKelmo>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(108, ex_impressao_certificado_sanitario_sorvane_kelmo, talvo::ImprimeCertificadoAvulsoSorvaneKelmo,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoSorvaneKelmo()));
