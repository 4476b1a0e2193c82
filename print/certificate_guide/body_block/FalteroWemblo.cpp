// Edition faltero_wemblo's guide: the row family over a footer of its own, 12 items a page from line 11,
// 5 columns to the left whatever the billing method; rows of 126 from the memo, the closing row of 70
// asterisks at column 8, every mark at column 125.
#include "core/ExportTable.h"
#include "print/certificate_guide/body_block/BodyBlockEditions.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

// Used both for the item geometry and as the footer's base column, so this guide ignores the
// form's DeslocamentoColuna.
constexpr int Deslocamento = -5;
constexpr int E = Estilo17cpp;
constexpr int D = rdprint::Normal;

// Keeps only the first n characters of the source's text. A shorter text is unchanged.
TFonte Primeiros(TFonte fonte, int n) {
  return [fonte = std::move(fonte), n](const TLinhaFonte& l) { return fonte(l).left(n); };
}

TCelula Celula(const QString& nome, int linha, int coluna, TFonte fonte, TCondicao condicao = {}, int estilo = E) {
  return {nome, linha,           coluna, condicao ? Quando(condicao, std::move(fonte)) : std::move(fonte),
          0,    TAjuste::Nenhum, estilo};
}

}  // namespace

TTabela RodapeFalteroWemblo() {
  return {
      Celula("totais.notas", 24, 25, Campo("NOTAS")),
      Celula("totais.serie", 24, 55, TextoDe(&TFormulario::edSerie)),
      {"totais.peso", 24, 73, TotalPesoPagina(), 15, TAjuste::AlinhaDireita, E},
      {"totais.quantidade", 24, 96, TotalQuantidadePagina(), 10, TAjuste::AlinhaDireita, E},
      Celula("totais.temperatura", 24, 112, TemperaturaSempre()),
      Celula("embarque.ponto", 26, 26, Campo("PONTO_EMBARQUE")),
      Celula("embarque.remetente", 26, 89, Campo("REMETENTE")),
      Celula("embarcador", 28, 89, Campo("EMBARCADOR", 35)),
      Celula("origem", 28, 27, OrigemComSif()),
      Celula("empresa.cidade", 28, 37, CidadeDaEmpresa(), DadosDaEmpresa),
      Celula("edicao", 27, 25, Literal(QStringLiteral("FALTERO"))),
      Celula("consignatario", 27, 90, OuDiversos(ConsignatarioInicial())),
      Celula("empresa.nome", 28, 27, Primeiros(NomeDaEmpresa(), 35), DadosDaEmpresa),
      Celula("transporte.rodoviario", 29, 26,
             Juntos({Literal(QStringLiteral("Rodoviário - ")), TextoDe(&TFormulario::edPlaca)}), DadosDaEmpresa),
      Celula("transporte.meio", 29, 26, TextoDe(&TFormulario::edMeioTransporte), SemDadosDaEmpresa),
      Celula("destino", 29, 87, OuDiversos(Campo("DESTINO"))),
      Celula("lacre.hora", 30, 36, HoraLacreSempre()),
      Celula("lacre.numero", 30, 87, TextoDe(&TFormulario::edNumeroLacre)),
      Celula("vias", 31, 60, Vias()),
      Celula("data.cidade", 34, 25, CidadeComVirgula(), {}, D),
      Celula("data.dia", 34, 75, Hoje("DD"), {}, D),
      Celula("data.mes", 34, 95, MesDeHoje(), {}, D),
      Celula("data.ano", 34, 120, Hoje("YY"), {}, D),
  };
}

namespace {

// Built on the first call; every column is moved by −5 whatever the form's offset.
void ImprimeRodapeFalteroWemblo(TFormulario& Self) {
  static const TTabela rodape = RodapeFalteroWemblo();
  ImprimeRodapeDoFormulario(rodape, Self, Deslocamento);
}

}  // namespace

TEdicaoSobreCorpo GuiaFalteroWemblo() {
  TEdicaoSobreCorpo e{
      .Geometria = {.PrimeiraLinha = 11, .Deslocamento = Deslocamento},
      .Capacidade = 12,
      .Item = LinhaDeItem(7, 73, 97, 113),
      .Corpo = ImprimeRodapeFalteroWemblo,
      .Linhas = TLinhasDeObservacao{.Continua = {.Itens = 125, .Fecho = 125, .Observacoes = {125, 125, 125}},
                                    .Asteriscos = 70,
                                    .ColunaAsteriscos = 8,
                                    .Largura = 126}};
  // With the plant's own data its name and city print over the establishment's S.I.F.
  e.Sobreposicoes = {{"origem", "empresa"}};
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeGuiaTransitoAvulsoFalteroWemblo(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  // The template keeps the descriptor in a function static, so GuiaFalteroWemblo runs once, on the
  // first print.
  certificado::ImprimeEdicaoSobreCorpo<certificado::GuiaFalteroWemblo>(Form);
}

}  // namespace talvo

// No METODO_C block is given, so the layout holds one set of tables, matching the single geometry.
TALVO_EDICAO_1(88, ex_impressao_guia_transito_faltero_wemblo, talvo::ImprimeGuiaTransitoAvulsoFalteroWemblo,
               TALVO_FORMA_CERTIFICADO, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::certificado::Leiaute(talvo::certificado::GuiaFalteroWemblo(),
                                           talvo::certificado::RodapeFalteroWemblo()));
