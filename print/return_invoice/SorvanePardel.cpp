// Plant pardel of edition sorvane: 88 lines of 165 columns at 8 lines per inch and 20 characters per inch,
// the entry invoice's number at the head and at the foot of every page, 24 item lines a page (28 to 51),
// the carried total out on line 52 above the totals.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/return_invoice/Sorvane.h"
#include "print/return_invoice/SorvanePaginada.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return Junta({
      {
          {"marca", 3, 112, Literal("XX")},
          {"numero", 1, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
          {"canhoto.numero", 81, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      },
      Alterada(sorvane_continuo::Cabeca(Fontes()), pardel::Cabeca()),
  });
});

const TTabelaTardia Produto([] { return Alterada(ProdutoPaginada(), pardel::Produto()); });

const TTabelaTardia Desconto([] { return Alterada(DescontoPaginada(), {Para("desconto.descricao", 0, 10)}); });

const TTabelaTardia Rodape([] { return Alterada(sorvane_continuo::Caixas(Fontes()), pardel::Caixas()); });

const TTabelaTardia Asteriscos([] { return pardel::Riscados(); });

TEdicaoNotaDevolucao SorvanePardel() {
  TEdicaoNotaDevolucao edicao = SorvanePaginada({.Limite = 24, .ColunaObservacoes = 10, .Asteriscos = Asteriscos});
  edicao.Geometria = TGeometria{.Linhas = 88, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 27;
  edicao.MaximoLinhasItens = 24;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 68, .Coluna = 3, .Maximo = 9};
  // The weight's box ends on the column where the unit value's begins: both right-justified, they meet
  // only at their widest.
  edicao.Sobreposicoes = {{"produto.peso", "produto.unitario"}};
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoSorvanePardel(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::SorvanePardel();
  devolucao::ImprimeSorvanePaginada(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(50, ex_impressao_nota_devolucao_sorvane_pardel, talvo::ImprimeNotaDevolucaoSorvanePardel,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::SorvanePardel()));
