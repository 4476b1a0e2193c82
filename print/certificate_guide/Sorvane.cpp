// Edition sorvane: the certificate's and the guide's edible and inedible forms.
#include "print/certificate_guide/Sorvane.h"

#include "core/ExportTable.h"

#include <utility>

namespace talvo::certificado {

namespace {

// A short name for the tables below; every cell of this edition uses the 17 characters per inch
// style.
constexpr int E = Estilo17cpp;

TTabela ItemCertificadoComestivel() {
  return {
      {0, 8, Campo("DESCRICAO"), 0, TAjuste::Nenhum, E},
      {0, 80, Valor("PESO", ",0.000"), 15, TAjuste::AlinhaDireita, E},
      {0, 103, Valor("QUANTIDADE", ",0.00"), 10, TAjuste::AlinhaDireita, E},
      {0, 122, Campo("NATUREZA_VOLUME"), 0, TAjuste::Nenhum, E},
  };
}

// The series is a parameter: the certificate passes edSerie as typed, the guide SerieDaGuia, which
// turns "1" into "3"; every other cell is shared by both.
TTabela RodapeCertificadoComestivel(TFonte serie) {
  return {
      {35, 30, Campo("NOTAS"), 0, TAjuste::Nenhum, E},
      {35, 60, serie, 0, TAjuste::Nenhum, E},
      {35, 80, TotalPesoPagina(), 15, TAjuste::AlinhaDireita, E},
      {35, 103, TotalQuantidadePagina(), 10, TAjuste::AlinhaDireita, E},
      {35, 122, Temperatura(), 0, TAjuste::Nenhum, E},
      {37, 37, Campo("PONTO_EMBARQUE"), 0, TAjuste::Nenhum, E},
      {37, 106, Campo("REMETENTE"), 0, TAjuste::Nenhum, E},
      {39, 37, Literal("SORVANE"), 0, TAjuste::Nenhum, E},
      {39, 106, ConsignatarioInicial(), 0, TAjuste::Nenhum, E},
      {41, 49, SifDigitadoOuDaConsulta(), 0, TAjuste::Nenhum, E},
      {41, 106, EmbarcadorInicial(), 0, TAjuste::Nenhum, E},
      {43, 36, MeioTransporte(), 0, TAjuste::Nenhum, E},
      {43, 106, Campo("DESTINO"), 0, TAjuste::Nenhum, E},
      {45, 49, HoraLacre(), 0, TAjuste::Nenhum, E},
      {45, 106, TextoDe(&TFormulario::edNumeroLacre), 0, TAjuste::Nenhum, E},
      {47, 99, Vias(), 0, TAjuste::Nenhum, E},
      {50, 64, Campo("PONTO_EMBARQUE"), 30, TAjuste::AlinhaDireita, E},
      {50, 101, Hoje("DD"), 0, TAjuste::Nenhum, E},
      {50, 115, MesDeHoje(), 0, TAjuste::Nenhum, E},
      {50, 150, Hoje("YYYY"), 0, TAjuste::Nenhum, E},
  };
}

// Forma takes both tables by value, so a caller's const table is copied at each call and only that
// copy is moved into the form, leaving the caller's table for the second form.
TFormaCertificado Forma(int primeiraLinha, int capacidade, TTabela item, TTabela rodape) {
  return {primeiraLinha, capacidade, 0, std::move(item), 8, 8, MesmoRodape(rodape)};
}

// The guide's edible form: its footer one line lower, its right-hand column one further right.
TTabela RodapeGuiaComestivel() {
  return Movida(RodapeCertificadoComestivel(SerieDaGuia()), {
                                                                 {35, 0, 36, 0},
                                                                 {37, 106, 38, 107},
                                                                 {37, 0, 38, 0},
                                                                 {39, 106, 40, 107},
                                                                 {39, 0, 40, 0},
                                                                 {41, 106, 42, 107},
                                                                 {41, 0, 42, 0},
                                                                 {43, 36, 44, 37},
                                                                 {43, 106, 44, 107},
                                                                 {45, 106, 46, 107},
                                                                 {45, 0, 46, 0},
                                                                 {47, 99, 49, 104},
                                                                 {50, 0, 51, 0},
                                                             });
}

}  // namespace

TEdicaoDuasFormas CertificadoSorvane() {
  const TTabela item = ItemCertificadoComestivel();
  const TTabela rodape = RodapeCertificadoComestivel(TextoDe(&TFormulario::edSerie));
  TEdicaoDuasFormas edicao{ConsultaComestivel, Forma(16, 18, item, rodape), {}, 120};
  edicao.NaoComestivel = Forma(19, 14,
                               Movida(item, {{0, 80, 0, 78}, {0, 103, 0, 100}, {0, 122, 0, 119}}),
                               Movida(rodape, {
                                                  {35, 80, 34, 78},
                                                  {35, 103, 34, 100},
                                                  {35, 122, 34, 120},
                                                  {35, 0, 34, 0},
                                                  {37, 0, 36, 0},
                                                  {39, 0, 38, 0},
                                                  {41, 0, 40, 0},
                                                  {43, 0, 42, 0},
                                                  {47, 99, 47, 95},
                                                  {50, 64, 49, 62},
                                                  {50, 0, 49, 0},
                                              }));
  return edicao;
}

TEdicaoDuasFormas GuiaSorvane() {
  const TTabela item = ItemCertificadoComestivel();
  const TTabela rodape = RodapeGuiaComestivel();
  TEdicaoDuasFormas edicao{ConsultaComestivel, Forma(17, 18, item, rodape), {}, 120};
  edicao.NaoComestivel = Forma(17, 17, item,
                               Movida(rodape, {
                                                  {36, 0, 35, 0},
                                                  {38, 0, 37, 0},
                                                  {40, 0, 39, 0},
                                                  {44, 37, 44, 36},
                                                  {49, 104, 48, 104},
                                                  {51, 0, 50, 0},
                                              }));
  return edicao;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeCertificadoAvulsoSorvane(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  // Built once, on the first print, and reused for every later print of this edition; the clock is
  // read only when cells are evaluated, so each print still shows its own date.
  static const certificado::TEdicaoDuasFormas edicao = certificado::CertificadoSorvane();
  certificado::ImprimeDuasFormas(edicao, Form);
}

void ImprimeGuiaTransitoAvulsoSorvane(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  static const certificado::TEdicaoDuasFormas edicao = certificado::GuiaSorvane();
  certificado::ImprimeDuasFormas(edicao, Form);
}

}  // namespace talvo

TALVO_EXPORT_1(110, ex_impressao_certificado_sanitario_sorvane, talvo::ImprimeCertificadoAvulsoSorvane);
TALVO_EXPORT_1(93, ex_impressao_guia_transito_sorvane, talvo::ImprimeGuiaTransitoAvulsoSorvane);
