// Edition trumbelo: 96 lines of 175 columns at 8 lines per inch and 20 characters per inch, always shown
// in the preview first, from which the user prints. Fifteen item rows a page: a return of more runs on
// over further pages, each full page ending with the carried total, starred boxes, its page number and
// the entry invoice's number; the header on every page, the totals on the last.
#include "print/plants/Trumbelo.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/return_invoice/FormSources.h"
#include "print/return_invoice/MarvoskTrumbelo.h"
#include "print/return_invoice/PaginasTransportadas.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return Alterada(trumbelo::Cabeca(FontesComEstrangeiro()), {Para("marca", 4, 125)});
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, CompletaEspacos},
      {"produto.descricao", 0, 11, Campo("DESCRICAO_PRODUTO", 27)},
      {"produto.classificacao", 0, 87, Campo("CLASSIFICACAO_FISCAL", 4)},
      {"produto.cst", 0, 93, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 100, Campo("CODIGO_UNIDADE_MEDIDA", 2)},
      {"produto.peso", 0, 69, Valor("PESO", "##,###.000"), 12, CompletaEspacos},
      {"produto.quantidade", 0, 103, Valor("QUANTIDADE", "##,###.000"), 12, CompletaEspacos},
      {"produto.unitario", 0, 122, Valor("VALOR_UNITARIO", MascaraDinheiro), 9, CompletaEspacos},
      {"produto.total", 0, 145, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.aliquota", 0, 160, Quando(SuframaEmBranco, Valor("ALIQUOTA_ICMS", "#0"))},
  };
});

// Discount and SUFRAMA rows.
const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 11, Campo("DESCRICAO_PRODUTO", 50)},
      {"desconto.valor", 0, 145, ValorQuandoHa("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
  };
});

const TTabelaTardia Rodape([] {
  return trumbelo::Caixas({
      .Produtos = Valor("TOTAL_PRODUTOS", MascaraDinheiro),
      .Frete = Valor("FRETE", MascaraDinheiro),
      .DocumentoTransportadora = CnpjDaTransportadora(),
      .InscricaoTransportadora = Campo("INSCRICAO_ESTADUAL_TRANSP"),
      .Bruto = Quando(ClienteEstrangeiro, Valor("PESO_BRUTO", "###.00")),
  });
});

const TTabelaTardia Numero([] { return TTabela{{"pe.numero", 90, 151, NumeroDocumento()}}; });

TTabela Continuacao() { return Junta({trumbelo::Riscados(), Numero}); }

const TPaginasTransportadas Paginas{
    .LinhaAntes = 31,
    .Linhas = 15,
    .EntradaNaArea = false,
    .Continuacao = Continuacao(),
    .Folha = {.Linha = 89, .Coluna = 153, .Texto = "", .Mascara = "00", .Separador = " / ", .Continua = ""}};

TEdicaoNotaDevolucao Trumbelo() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 96, .Colunas = 175, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  edicao.PreviewForcado = true;
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .SemSubstituicao = true, .ValidadeSuframa = true};
  edicao.ConsultaItens = [] { return ConsultaItensDoPedido(false); };
  edicao.Cabecalho = Cabecalho;
  // A page's fifteen rows and the carried-out line after them.
  edicao.BaseItens = Paginas.LinhaAntes;
  edicao.MaximoLinhasItens = Paginas.Linhas + 1;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 50, .Coluna = 2, .Maximo = 6};
  edicao.Numero = Numero;
  edicao.OutrasPaginas = {{"continuacao", Paginas.Continuacao, {{0, 0}}, true}};
  edicao.AtualizaEstado = EntradaNaoImpressa;
  edicao.ImprimeCorpo = [](TDevolucaoImpressa& d) { ImprimeItensTransportados(d, Paginas); };
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoTrumbelo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Trumbelo();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(42, ex_impressao_nota_devolucao_trumbelo, talvo::ImprimeNotaDevolucaoTrumbelo, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Trumbelo()));
