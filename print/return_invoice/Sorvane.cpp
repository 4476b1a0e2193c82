// Edition sorvane: returns of company 4 print on the tossin form, of company 5 on the ruvet form, of any
// other company on the edition's own form of 86 lines of 160 columns at 8 lines per inch and 20
// characters per inch; the continuous-form export sends every company but 4 to the ruvet form.
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/Sorvane.h"
#include "print/return_invoice/SorvaneTossin.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {6, 116, Literal("XX")},
    {4, 117, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {12, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {12, 51, Campo("CODIGO_NATUREZA_OPERACAO")},
    {16, 1, Campo("RAZAO_SOCIAL_CLIENTE")},
    {16, 96, DocumentoCliente},
    {16, 140, Campo("DATA_EMISSAO")},
    {19, 1, Campo("ENDERECO_CLIENTE")},
    {19, 83, Campo("BAIRRO_CLIENTE")},
    {19, 112, Campo("CEP_CLIENTE")},
    {19, 140, Campo("DATA_ENTRADA")},
    {21, 1, Campo("CIDADE_CLIENTE")},
    {21, 61, Campo("FONE_CLIENTE")},
    {21, 89, Campo("UF_CLIENTE")},
    {21, 96, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {21, 140, Campo("HORA_ENTRADA")},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {0, 1, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {0, 11, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 60, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
    {0, 69, Campo("CLASSIFICACAO_FISCAL", 5)},
    {0, 76, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 84, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {0, 97, Valor("PESO", "#,###,###.000"), 7, CompletaEspacos},
    {0, 113, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 135, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 148, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Desconto([] { return TTabela{
    {0, 11, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 135, ValorDoDesconto(), 10, CompletaEspacos},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    // Totals.
    {56, 19, Valor("BASE_ICMS", MascaraDinheiro)},
    {56, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {56, 85, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {56, 115, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {56, 145, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {59, 19, Valor("FRETE", MascaraDinheiro)},
    {59, 54, Literal("0,00")},
    {59, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {59, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {59, 145, Valor("VALOR_TOTAL", MascaraDinheiro)},
    // Carrier.
    {63, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {63, 95, Campo("TIPO_FRETE")},
    {63, 100, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {63, 126, Campo("CGC_TRANSPORTADORA")},
    {65, 2, Campo("ENDERECO_TRANSPORTADORA")},
    {65, 90, Campo("CIDADE_TRANSPORTADORA")},
    {65, 120, Campo("UF_TRANSPORTADORA")},
    {65, 126, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    // Volumes.
    {68, 11, Campo("QUANTIDADE_VOLUMES")},
    {68, 20, Campo("ESPECIE_VOLUMES")},
    {68, 120, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
    {68, 146, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
}; });

TEdicaoNotaDevolucao Sorvane() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{86, 160, rdprint::Oito, rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 32;
  edicao.MaximoLinhasItens = 20;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.ColunaObservacao = 8;
  edicao.ColunaObservacoes = 11;
  edicao.LarguraObservacoes = 141;
  edicao.Rodape = Rodape;
  edicao.Referencias = {72, 2, 6};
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
TALVO_EDITION_2(52, ex_impressao_nota_devolucao_sorvane_continuo, talvo::ImprimeNotaDevolucaoSorvaneContinuo,
                TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO);
