// Edition sorvane: the certificate's and the guide's edible and inedible forms.
#include "print/certificate_guide/two_layout/Sorvane.h"

#include "core/ExportTable.h"
#include "print/common/EditionRegistry.h"

#include <utility>

namespace talvo::certificado {

namespace {

constexpr int E = Estilo17cpp;

// Each field in this file prints in the 17-characters-per-inch style. Item rows are given as 0 and
// the form's first line places them, while footer rows are page lines.
TTabela ItemCertificadoComestivel() {
  // Weight and quantity are right-aligned in 15 and 10 columns, so they end at columns 94 and 112.
  // The footer's page totals use the same columns and widths, so they stand under the items.
  return {
      {"produto.descricao", 0, 8, Campo("DESCRICAO"), 0, TAjuste::Nenhum, E},
      {"produto.peso", 0, 80, Valor("PESO", ",0.000"), 15, TAjuste::AlinhaDireita, E},
      {"produto.quantidade", 0, 103, Valor("QUANTIDADE", ",0.00"), 10, TAjuste::AlinhaDireita, E},
      {"produto.natureza", 0, 122, Campo("NATUREZA_VOLUME"), 0, TAjuste::Nenhum, E},
  };
}

TTabela RodapeCertificadoComestivel(TFonte serie) {
  return {
      {"totais.notas", 35, 30, Campo("NOTAS"), 0, TAjuste::Nenhum, E},
      {"totais.serie", 35, 60, serie, 0, TAjuste::Nenhum, E},
      {"totais.peso", 35, 80, TotalPesoPagina(), 15, TAjuste::AlinhaDireita, E},
      {"totais.quantidade", 35, 103, TotalQuantidadePagina(), 10, TAjuste::AlinhaDireita, E},
      {"totais.temperatura", 35, 122, Temperatura(), 0, TAjuste::Nenhum, E},
      {"embarque.ponto", 37, 37, Campo("PONTO_EMBARQUE"), 0, TAjuste::Nenhum, E},
      {"embarque.remetente", 37, 106, Campo("REMETENTE"), 0, TAjuste::Nenhum, E},
      {"origem.sorvane", 39, 37, Literal("SORVANE"), 0, TAjuste::Nenhum, E},
      {"origem.consignatario", 39, 106, ConsignatarioInicial(), 0, TAjuste::Nenhum, E},
      {"sif.numero", 41, 49, SifDigitadoOuDaConsulta(), 0, TAjuste::Nenhum, E},
      {"sif.embarcador", 41, 106, EmbarcadorInicial(), 0, TAjuste::Nenhum, E},
      {"transporte.meio", 43, 36, MeioTransporte(), 0, TAjuste::Nenhum, E},
      {"transporte.destino", 43, 106, Campo("DESTINO"), 0, TAjuste::Nenhum, E},
      {"lacre.hora", 45, 49, HoraLacre(), 0, TAjuste::Nenhum, E},
      {"lacre.numero", 45, 106, TextoDe(&TFormulario::edNumeroLacre), 0, TAjuste::Nenhum, E},
      {"vias", 47, 99, Vias(), 0, TAjuste::Nenhum, E},
      {"data.local", 50, 64, Campo("PONTO_EMBARQUE"), 30, TAjuste::AlinhaDireita, E},
      {"data.dia", 50, 101, Hoje("DD"), 0, TAjuste::Nenhum, E},
      {"data.mes", 50, 115, MesDeHoje(), 0, TAjuste::Nenhum, E},
      {"data.ano", 50, 150, Hoje("YYYY"), 0, TAjuste::Nenhum, E},
  };
}

TFormaCertificado Forma(int primeiraLinha, int capacidade, TTabela item, TTabela rodape) {
  return {.PrimeiraLinha = primeiraLinha,
          .Capacidade = capacidade,
          .Deslocamento = 0,
          .Item = std::move(item),
          .ColunaObservacao = 8,
          .ColunaRisco = 8,
          .Rodape = MesmoRodape(rodape)};
}

// The guide's edible form: its footer one line lower, its right-hand column one further right.
TTabela RodapeGuiaComestivel() {
  // Each specific name is listed before the shift of its prefix. remetente gets (1, 1), so from
  // the certificate's 37, 106 it lands on 38, 107, while embarque.ponto goes from 37, 37 to 38,
  // 37. transporte moves both of its fields one column right, and vias is placed outright at 49,
  // 104.
  return Alterada(RodapeCertificadoComestivel(SerieDaGuia()), {
                                                                  Desloca("totais", 1),
                                                                  Desloca("embarque.remetente", 1, 1),
                                                                  Desloca("embarque", 1),
                                                                  Desloca("origem.consignatario", 1, 1),
                                                                  Desloca("origem", 1),
                                                                  Desloca("sif.embarcador", 1, 1),
                                                                  Desloca("sif", 1),
                                                                  Desloca("transporte", 1, 1),
                                                                  Desloca("lacre.numero", 1, 1),
                                                                  Desloca("lacre", 1),
                                                                  Para("vias", 49, 104),
                                                                  Desloca("data", 1),
                                                              });
}

}  // namespace

TEdicaoDuasFormas CertificadoSorvane() {
  // The item and footer tables are built once, and the inedible form is derived from them. A
  // change here therefore reaches both kinds, except for fields the inedible list places itself.
  const TTabela item = ItemCertificadoComestivel();
  const TTabela rodape = RodapeCertificadoComestivel(TextoDe(&TFormulario::edSerie));
  TEdicaoDuasFormas edicao{
      .PrimeiraLinhaConsulta = ConsultaComestivel, .Comestivel = Forma(16, 18, item, rodape), .LarguraObservacao = 120};
  edicao.NaoComestivel = Forma(19, 14,
                               Alterada(item, {Para("produto.peso", 0, 78), Para("produto.quantidade", 0, 100),
                                               Para("produto.natureza", 0, 119)}),
                               Alterada(rodape, {
                                                    Para("totais.peso", 34, 78),
                                                    Para("totais.quantidade", 34, 100),
                                                    Para("totais.temperatura", 34, 120),
                                                    Desloca("totais", -1),
                                                    Desloca("embarque", -1),
                                                    Desloca("origem", -1),
                                                    Desloca("sif", -1),
                                                    Desloca("transporte", -1),
                                                    Para("vias", 47, 95),
                                                    Para("data.local", 49, 62),
                                                    Desloca("data", -1),
                                                }));
  return edicao;
}

TEdicaoDuasFormas GuiaSorvane() {
  const TTabela item = ItemCertificadoComestivel();
  const TTabela rodape = RodapeGuiaComestivel();
  TEdicaoDuasFormas edicao{
      .PrimeiraLinhaConsulta = ConsultaComestivel, .Comestivel = Forma(17, 18, item, rodape), .LarguraObservacao = 120};
  edicao.NaoComestivel = Forma(17, 17, item,
                               Alterada(rodape, {
                                                    Desloca("totais", -1),
                                                    Desloca("embarque", -1),
                                                    Desloca("origem", -1),
                                                    Para("transporte.meio", 44, 36),
                                                    Para("vias", 48),
                                                    Desloca("data", -1),
                                                }));
  return edicao;
}

}  // namespace talvo::certificado

namespace talvo {

// The builder is the template argument, so printing builds the layout with the same function the
// registration below passes to Leiaute.
void ImprimeCertificadoAvulsoSorvane(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::CertificadoSorvane>(Form);
}

void ImprimeGuiaTransitoAvulsoSorvane(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::GuiaSorvane>(Form);
}

}  // namespace talvo

// The certificate is registered with its layout from CertificadoSorvane, and the guide below is
// registered from GuiaSorvane.
TALVO_EDICAO_1(110, ex_impressao_certificado_sanitario_sorvane, talvo::ImprimeCertificadoAvulsoSorvane,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::CertificadoSorvane()));
TALVO_EDICAO_1(93, ex_impressao_guia_transito_sorvane, talvo::ImprimeGuiaTransitoAvulsoSorvane, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::certificado::Leiaute(talvo::certificado::GuiaSorvane()));
