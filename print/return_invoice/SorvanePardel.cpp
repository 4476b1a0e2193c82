// Plant pardel of edition sorvane: 88 lines of 165 columns at 8 lines per inch and 20 characters per inch,
// the entry invoice's number at the head and at the foot of every page, 24 item lines a page (28 to 51),
// the carried total out on line 52 above the totals.
#include "platform/rdprint/Geometry.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/Sorvane.h"
#include "print/return_invoice/SorvanePaginada.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {3, 112, Literal("XX")},
    {1, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {81, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {9, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp20},
    {9, 48, Campo("CODIGO_NATUREZA_OPERACAO")},
    {13, 3, Campo("RAZAO_SOCIAL_CLIENTE")},
    {13, 104, DocumentoCliente},
    {13, 150, Campo("DATA_EMISSAO")},
    {16, 150, Campo("DATA_ENTRADA")},
    {16, 3, Campo("ENDERECO_CLIENTE")},
    {16, 90, Campo("BAIRRO_CLIENTE")},
    {16, 119, Campo("CEP_CLIENTE")},
    {19, 3, Campo("CIDADE_CLIENTE")},
    {19, 66, Campo("FONE_CLIENTE")},
    {19, 95, Campo("UF_CLIENTE")},
    {19, 103, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {19, 150, Campo("HORA_ENTRADA")},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {0, 1, Valor("CODIGO_PRODUTO", "#######"), 7, AlinhaDireita},
    {0, 10, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 53, Valor("QUANTIDADE", MascaraQuantidade), 8, AlinhaDireita},
    {0, 64, Campo("CLASSIFICACAO_FISCAL", 5)},
    {0, 70, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 75, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.peso", 0, 79, Valor("PESO", "#,###,###.000"), 10, AlinhaDireita},
    {"produto.unitario", 0, 88, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, AlinhaDireita},
    {0, 110, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, AlinhaDireita},
    {0, 132, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Desconto([] { return TTabela{
    {0, 10, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 135, ValorDoDesconto(), 10, CompletaEspacos},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    // Totals.
    {53, 18, Valor("BASE_ICMS", MascaraDinheiro)},
    {53, 45, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {53, 80, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {53, 110, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {53, 145, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {56, 19, Valor("FRETE", MascaraDinheiro)},
    {56, 45, Literal("0,00")},
    {56, 80, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {56, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {56, 145, Valor("VALOR_TOTAL", MascaraDinheiro)},
    // Carrier.
    {60, 3, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {60, 92, Campo("TIPO_FRETE")},
    {60, 98, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {60, 133, Campo("CGC_TRANSPORTADORA")},
    {62, 3, Campo("ENDERECO_TRANSPORTADORA")},
    {62, 80, Campo("CIDADE_TRANSPORTADORA")},
    {62, 119, Campo("UF_TRANSPORTADORA")},
    {62, 133, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    // Volumes.
    {65, 11, Campo("QUANTIDADE_VOLUMES")},
    {65, 23, Campo("ESPECIE_VOLUMES")},
    {65, 117, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
    {65, 145, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
}; });

const TTabelaTardia Asteriscos([] { return TTabela{
    Riscado(53, 18, 8), Riscado(53, 45, 8), Riscado(53, 80, 8), Riscado(53, 110, 8), Riscado(53, 145, 8),
    Riscado(56, 19, 8), Riscado(56, 45, 8), Riscado(56, 80, 8), Riscado(56, 110, 8), Riscado(56, 145, 8),
    Riscado(60, 2, 8),  Riscado(60, 92, 1), Riscado(60, 98, 8), Riscado(60, 133, 8),
    Riscado(62, 3, 8),  Riscado(62, 80, 8), Riscado(62, 119, 2), Riscado(62, 133, 8),
    Riscado(65, 5, 8),  Riscado(65, 23, 8), Riscado(65, 117, 8), Riscado(65, 145, 8),
}; });

TEdicaoNotaDevolucao SorvanePardel() {
  TEdicaoNotaDevolucao edicao = SorvanePaginada({.Limite = 24, .ColunaObservacoes = 10, .Asteriscos = Asteriscos});
  edicao.Geometria = TGeometria{88, 165, rdprint::Oito, rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 27;
  edicao.MaximoLinhasItens = 24;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {68, 3, 9};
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
