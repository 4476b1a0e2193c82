// Edition morvalis: 66 lines of 160 columns at 6 lines per inch and 20 characters per inch, through the
// spooler. Thirteen item-area rows from line 22, the totals, carrier and volumes below them, and nothing
// further: no referenced invoices, no second number, no second item list. The edition's standalone
// invoice is printed on the same form.
#include "print/return_invoice/Morvalis.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/CarrierBlock.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/plants/Morvalis.h"
#include "print/return_invoice/FormSources.h"
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return Junta({morvalis::Numero(rdprint::Expandido), morvalis::Cabeca(Fontes())}); });

// The quantity is not printed.
const TTabelaTardia Produto([] { return morvalis::Produto(FontesProduto()); });

const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 11, Campo("DESCRICAO_PRODUTO", 40)},
      {"desconto.valor", 0, 135, ValorDoDesconto(), 10, CompletaEspacos},
  };
});

// The insurance box's zero four columns to the right; the weights right-aligned in boxes of nine.
const TTabelaTardia Rodape([] {
  return TTabela(Junta({
      Alterada(morvalis::Totais(Valor("FRETE", MascaraDinheiro)), {Para("totais.seguro", 43, 54)}),
      morvalis::Transportadora(),
      Alterada(morvalis::Volumes(Campo("QUANTIDADE_VOLUMES"), QStringLiteral("#,##0.000")),
               {Troca("volumes.bruto", {"volumes.bruto", 50, 105, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita}),
                Troca("volumes.liquido",
                      {"volumes.liquido", 50, 138, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita})}),
  }));
});

TEdicaoNotaDevolucao Morvalis() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria =
      TGeometria{.Linhas = 66, .Colunas = 160, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 21;
  edicao.MaximoLinhasItens = 13;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.ColunaObservacao = 8;
  edicao.ColunaObservacoes = 11;
  edicao.LarguraObservacoes = 141;
  edicao.Rodape = Rodape;
  edicao.ImprimeReferencias = SemBloco;
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoMorvalis(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Morvalis();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(58, ex_ImpressaoNotaDevolucaoMorvalis, talvo::ImprimeNotaDevolucaoMorvalis, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Morvalis()));
