// Edition halvik's guide: items from line 15 opened by the product's S.I.F. code, the footer from line
// 27 with the invoice's brand on the edition line and a two-digit year; its footer copies differ in the
// column of the series "3", the column of the copies and the pitch of the place-and-date line; the
// edible form closes with the observations right after the items.
//
// Twelve item rows a page in both layouts (lines 15 to 26): the footer's totals line is line 27.
#include "core/ExportTable.h"
#include "print/certificate_guide/two_layout/Editions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

constexpr int E = Estilo17cpp;

TTabela ItemHalvik() {
  return {
      {"produto.codigo", 0, 7, Campo("CODIGO_PRODUTO_SIF"), 0, TAjuste::Nenhum, E},
      {"produto.descricao", 0, 20, Campo("DESCRICAO"), 0, TAjuste::Nenhum, E},
      {"produto.peso", 0, 80, Valor("PESO", ",0.000"), 15, TAjuste::AlinhaDireita, E},
      {"produto.quantidade", 0, 101, Valor("QUANTIDADE", ",0.00"), 10, TAjuste::AlinhaDireita, E},
      {"produto.natureza", 0, 122, Campo("NATUREZA_VOLUME"), 0, TAjuste::Nenhum, E},
  };
}

// Where the copies of the footer differ.
struct TCopia {
  int ColunaTres;  // the "3" printed for the series "1"
  int ColunaVias;
  int EstiloData;  // of the place-and-date line
};

TTabela RodapeHalvik(TCopia c) {
  const TCondicao serieUm = SerieUm();
  const TCondicao outraSerie = [serieUm](const TLinhaFonte& l) { return !serieUm(l); };
  const int D = c.EstiloData;
  return {
      {"totais.notas", 27, 26, Campo("NOTAS"), 0, TAjuste::Nenhum, E},
      {"totais.serie", 27, 53, Quando(outraSerie, TextoDe(&TFormulario::edSerie)), 0, TAjuste::Nenhum, E},
      {"totais.tres", 27, c.ColunaTres, Quando(serieUm, Literal("3")), 0, TAjuste::Nenhum, E},
      {"totais.peso", 27, 80, TotalPesoPagina(), 15, TAjuste::AlinhaDireita, E},
      {"totais.quantidade", 27, 101, TotalQuantidadePagina(), 10, TAjuste::AlinhaDireita, E},
      {"totais.temperatura", 27, 116, Temperatura(), 0, TAjuste::Nenhum, E},
      {"embarque.ponto", 29, 40, Campo("PONTO_EMBARQUE"), 0, TAjuste::Nenhum, E},
      {"embarque.remetente", 29, 104, Campo("REMETENTE"), 0, TAjuste::Nenhum, E},
      {"origem.marca", 30, 40, Campo("MARCA"), 0, TAjuste::Nenhum, E},
      {"origem.consignatario", 30, 104, ConsignatarioInicial(), 0, TAjuste::Nenhum, E},
      {"sif.numero", 31, 40, SifDaConsulta(), 0, TAjuste::Nenhum, E},
      {"sif.embarcador", 31, 104, EmbarcadorInicial(), 0, TAjuste::Nenhum, E},
      {"transporte.meio", 32, 40, MeioTransporte(), 0, TAjuste::Nenhum, E},
      {"transporte.destino", 32, 104, Campo("DESTINO"), 0, TAjuste::Nenhum, E},
      {"lacre.hora", 33, 40, HoraLacre(), 0, TAjuste::Nenhum, E},
      {"lacre.numero", 33, 104, TextoDe(&TFormulario::edNumeroLacre), 0, TAjuste::Nenhum, E},
      {"vias", 34, c.ColunaVias, Vias(), 0, TAjuste::Nenhum, E},
      {"data.local", 40, 49, Campo("PONTO_EMBARQUE"), 30, TAjuste::AlinhaDireita, D},
      {"data.dia", 40, 99, Hoje("DD"), 0, TAjuste::Nenhum, D},
      {"data.mes", 40, 113, MesDeHoje(), 0, TAjuste::Nenhum, D},
      {"data.ano", 40, 143, Hoje("YY"), 0, TAjuste::Nenhum, D},
  };
}

TFormaCertificado FormaHalvik(int colunaRisco, TRodapes rodape, TFecho fecho) {
  return {.PrimeiraLinha = 15,
          .Capacidade = 12,
          .Deslocamento = 0,
          .Item = ItemHalvik(),
          .ColunaObservacao = 8,
          .ColunaRisco = colunaRisco,
          .Rodape = std::move(rodape),
          .Fecho = fecho};
}

constexpr int Estilo10cpp = rdprint::Normal;

}  // namespace

TEdicaoDuasFormas GuiaHalvik() {
  // A page break and, once the observations outrun the last page, a continuation print the same copy.
  const TTabela quebra = RodapeHalvik({.ColunaTres = 60, .ColunaVias = 89, .EstiloData = Estilo17cpp});
  const TTabela final10cpp = RodapeHalvik({.ColunaTres = 53, .ColunaVias = 89, .EstiloData = Estilo10cpp});
  TEdicaoDuasFormas e{
      .PrimeiraLinhaConsulta = ConsultaComestivel,
      .Comestivel =
          FormaHalvik(7, {.Quebra = quebra, .Continuacao = quebra, .Final = final10cpp}, TFecho::ObservacoesAposItens),
      .NaoComestivel =
          FormaHalvik(8,
                      {.Quebra = final10cpp,
                       .Continuacao = RodapeHalvik({.ColunaTres = 53, .ColunaVias = 104, .EstiloData = Estilo10cpp}),
                       .Final = RodapeHalvik({.ColunaTres = 53, .ColunaVias = 104, .EstiloData = Estilo17cpp})},
                      TFecho::Familia),
      .LarguraObservacao = 120};
  // The series and the "3" standing for the series "1" never print together.
  e.Sobreposicoes = {{"totais.serie", "totais.tres"}};
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeGuiaTransitoAvulsoHalvik(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  certificado::ImprimeEdicao<certificado::GuiaHalvik>(Form);
}

}  // namespace talvo

TALVO_EDICAO_1(87, ex_impressao_guia_transito_halvik, talvo::ImprimeGuiaTransitoAvulsoHalvik, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::certificado::Leiaute(talvo::certificado::GuiaHalvik()),
               .variantItems = true);
