// Edition sorvane tossin: 96 lines of 150 columns at 8 lines per inch and 20 characters per inch.
#include "print/return_invoice/SorvaneTossin.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/Sorvane.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return Junta({
      {
          {"marca", 3, 100, Literal("XX")},
          {"numero", 3, 120, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      },
      tossin::Cabeca(Fontes()),
  });
});

// The product columns come whole from tossin::Product; SorvaneRuvet starts from this edition and
// only moves them, so a change here reaches ruvet too.
const TTabelaTardia Produto([] { return tossin::Produto(FontesProduto()); });

const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 16, Campo("DESCRICAO_PRODUTO", 40)},
      {"desconto.valor", 0, 122, ValorDoDesconto(), 10, CompletaEspacos},
  };
});

const TTabelaTardia Rodape([] { return tossin::Caixas(Fontes(), rdprint::Comp12); });

const TTabelaTardia Numero([] {
  return TTabela{
      {"canhoto.numero", 66, 118, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
  };
});

// Each box ends where the next begins or before it: the weight's seven columns from 101 run to
// 107, next to the unit value at 108, whose ten end at 117; the total keeps column 122, the same
// as the discount's value.
const TTabelaTardia SegundaLista([] {
  return TTabela{
      {"lista.codigo", 0, 9, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
      {"lista.descricao", 0, 17, Campo("DESCRICAO_PRODUTO", 40)},
      {"lista.peso", 0, 101, Valor("PESO", "#,###,###.000"), 7, CompletaEspacos},
      {"lista.unitario", 0, 108, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
      {"lista.total", 0, 122, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
  };
});

}  // namespace

TEdicaoNotaDevolucao SorvaneTossin() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 96, .Colunas = 150, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 21;
  edicao.MaximoLinhasItens = 20;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.ColunaObservacao = 16;
  edicao.LarguraObservacoes = 122;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 55, .Coluna = 5, .Maximo = 5};
  edicao.Numero = Numero;
  edicao.BaseSegundaLista = 71;
  edicao.SegundaLista = SegundaLista;
  return edicao;
}

}  // namespace talvo::devolucao

namespace talvo {

// Built once on the first call and kept for every later return; unlike pardel and kelmo, no
// company dispatch runs before it.
void ImprimeNotaDevolucaoSorvaneTossin(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::SorvaneTossin();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(51, ex_impressao_nota_devolucao_sorvane_tossin, talvo::ImprimeNotaDevolucaoSorvaneTossin,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::SorvaneTossin()));
