// Edition sorvane_pardel: sorvane's texts on a short form, items on lines 17 to 28 and the footer right
// below; both layouts print alike, the guide with its right-hand column one further right.
#include "core/ExportTable.h"
#include "print/certificate_guide/two_layout/Editions.h"
#include "print/certificate_guide/two_layout/Sorvane.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

TFormaCertificado FormaPardel(TFormaCertificado f) {
  f.PrimeiraLinha = 17;
  f.Capacidade = 12;
  f.Item = Alterada(
      f.Item, {Para("produto.peso", 0, 85), Para("produto.quantidade", 0, 106), Para("produto.natureza", 0, 130)});
  f.Rodape = MesmoRodape(Alterada(f.Rodape.Final, {
                                                      Para("totais.peso", 29, 85),
                                                      Para("totais.quantidade", 29, 106),
                                                      Para("totais.temperatura", 29, 132),
                                                      Desloca("totais", -6),
                                                      Desloca("embarque", -4),
                                                      Desloca("origem", -4),
                                                      Para("sif.numero", 37, 40),
                                                      Desloca("sif", -4),
                                                      Para("transporte.meio", 39, 34),
                                                      Desloca("transporte", -4),
                                                      Desloca("lacre", -4),
                                                      Para("vias", 43, 85),
                                                      Para("data.local", 47, 62),
                                                      Para("data.mes", 47, 117),
                                                      Desloca("data", -3),
                                                  }));
  return f;
}

// FormaPardel is applied first, then the document's alterations act on the footer it already
// moved. Only then is the result copied to the inedible kind, so both kinds get both sets of
// changes.
TEdicaoDuasFormas Pardel(const std::vector<TAlteracao>& doDocumento) {
  TEdicaoDuasFormas e = CertificadoSorvane();
  e.Comestivel = FormaPardel(e.Comestivel);
  e.Comestivel.Rodape = MesmoRodape(Alterada(e.Comestivel.Rodape.Final, doDocumento));
  e.NaoComestivel = e.Comestivel;
  return e;
}

}  // namespace

// The certificate passes no alterations of its own.
TEdicaoDuasFormas CertificadoSorvanePardel() { return Pardel({}); }

TEdicaoDuasFormas GuiaSorvanePardel() {
  return Pardel({
      Troca("totais.serie", {"totais.serie", 29, 60, SerieDaGuia(), 0, TAjuste::Nenhum, Estilo17cpp}),
      Desloca("embarque.remetente", 0, 1),
      Desloca("origem.consignatario", 0, 1),
      Desloca("sif.embarcador", 0, 1),
      Desloca("transporte.destino", 0, 1),
      Desloca("lacre.numero", 0, 1),
  });
}

}  // namespace talvo::certificado

namespace talvo {

// Each print routine's builder is also the one its registration below passes to Leiaute.
void ImprimeCertificadoAvulsoSorvanePardel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::CertificadoSorvanePardel>(Form);
}

void ImprimeGuiaTransitoAvulsoSorvanePardel(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::GuiaSorvanePardel>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(109, ex_impressao_certificado_sanitario_sorvane_pardel, talvo::ImprimeCertificadoAvulsoSorvanePardel,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoSorvanePardel()));
TALVO_EDICAO_1(92, ex_impressao_guia_transito_sorvane_pardel, talvo::ImprimeGuiaTransitoAvulsoSorvanePardel,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaSorvanePardel()));
