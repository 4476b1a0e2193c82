// Edition sorvane: returns of company 4 print on the tossin form, of company 5 on the ruvet form, of any
// other company on the edition's own form of 86 lines of 160 columns at 8 lines per inch and 20
// characters per inch; the continuous-form export sends every company but 4 to the ruvet form.
#include "print/return_invoice/Sorvane.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/SorvaneTossin.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return Junta({
      {
          {"marca", 6, 116, Literal("XX")},
          {"numero", 4, 117, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      },
      sorvane::Cabeca(Fontes()),
  });
});

// The rate a column to the left.
const TTabelaTardia Produto([] {
  return Alterada(sorvane::Produto(FontesProduto()), {Para("produto.aliquota", 0, 148)});
});

const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 11, Campo("DESCRICAO_PRODUTO", 40)},
      {"desconto.valor", 0, 135, ValorDoDesconto(), 10, CompletaEspacos},
  };
});

// The insurance box four columns right of the invoices'.
const TTabelaTardia Rodape([] { return Alterada(sorvane::Caixas(Fontes()), {Para("totais.seguro", 59, 54)}); });

TEdicaoNotaDevolucao Sorvane() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 86, .Colunas = 160, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 32;
  edicao.MaximoLinhasItens = 20;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.ColunaObservacao = 8;
  edicao.ColunaObservacoes = 11;
  edicao.LarguraObservacoes = 141;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 72, .Coluna = 2, .Maximo = 6};
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoSorvane(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  devolucao::DespachaSorvane(devolucao::EmpresaDaDevolucaoCorrente(*Form), *Form, *RDprint);
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Sorvane();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

// Only a dispatch: no form of its own, and no silent abort after the form it hands the call to.
void ImprimeNotaDevolucaoSorvaneContinuo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  if (devolucao::EmpresaDaDevolucaoOuAviso(*Form, "/*PRG #7956*/") == 4)
    ImprimeNotaDevolucaoSorvaneTossin(Form, RDprint);
  else
    ImprimeNotaDevolucaoSorvaneRuvet(Form, RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(53, ex_impressao_nota_devolucao_sorvane, talvo::ImprimeNotaDevolucaoSorvane, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Sorvane()));
TALVO_EXPORT_2(ex_impressao_nota_devolucao_sorvane_continuo, talvo::ImprimeNotaDevolucaoSorvaneContinuo,
               {.ordinal = 52, .family = &TALVO_FORMA_DEVOLUCAO, .document = &TALVO_DOCUMENTO_DEVOLUCAO});
