// Edition tulven: a 48-line page at 8 lines per inch, one layout for both kinds, 14 items from line 17,
// observation rows of 131 characters and the whole form printed 7 columns to the left; its edition
// line prints the customer's short firm name.
#include "core/ExportTable.h"
#include "print/certificate_guide/two_layout/Editions.h"
#include "print/certificate_guide/two_layout/Sorvane.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

// Columns before the offset: each prints 7 columns further left.
TEdicaoDuasFormas GuiaTulven() {
  constexpr int E = Estilo17cpp;
  TEdicaoDuasFormas e = CertificadoSorvane();
  e.LarguraObservacao = 131;
  e.Pagina = TPaginaCertificado{.Linhas = 48, .Lpp = rdprint::Oito};
  TFormaCertificado& f = e.Comestivel;
  f.PrimeiraLinha = 17;
  f.Capacidade = 14;
  f.Deslocamento = -7;
  f.Item = Alterada(f.Item,
                    {Para("produto.peso", 0, 75), Para("produto.quantidade", 0, 93), Para("produto.natureza", 0, 115)});
  f.Rodape = MesmoRodape(Alterada(
      f.Rodape.Final,
      {
          Para("totais.notas", 33, 25),
          Para("totais.serie", 33, 48),
          Para("totais.peso", 33, 75),
          Para("totais.quantidade", 33, 93),
          Para("totais.temperatura", 33, 122),
          Para("embarque.ponto", 36, 29),
          Para("embarque.remetente", 36, 90),
          Troca("origem.sorvane", {"origem.firma", 38, 29, DaEdicao("tulven", "NomeCurto"), 0, TAjuste::Nenhum, E}),
          Para("origem.consignatario", 38, 90),
          Para("sif.numero", 40, 39),
          Para("sif.embarcador", 40, 90),
          Para("transporte.meio", 42, 32),
          Para("transporte.destino", 42, 90),
          Para("lacre.hora", 44, 49),
          Para("lacre.numero", 44, 90),
          Para("vias", 46, 88),
          Para("data.local", 49, 40),
          Para("data.dia", 49, 80),
          Para("data.mes", 49, 90),
          Para("data.ano", 49, 130),
      }));
  e.NaoComestivel = f;
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeGuiaTransitoAvulsoTulven(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::GuiaTulven>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(95, ex_impressao_guia_transito_tulven, talvo::ImprimeGuiaTransitoAvulsoTulven, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::certificado::Leiaute(talvo::certificado::GuiaTulven()));
