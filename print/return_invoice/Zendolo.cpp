// Edition zendolo: 86 lines of 160 columns at 8 lines per inch and 20 characters per inch. The entry
// invoice's number once, without the entry mark; twenty item-area rows from line 29; six referenced
// invoices; no second item list.
#include "print/return_invoice/Zendolo.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return TTabela{
      {"numero", 6, 113, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      {"natureza.descricao", 14, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 14, 56, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 18, 12, Campo("RAZAO_SOCIAL_CLIENTE")},
      {"cliente.documento", 18, 101, DocumentoCliente},
      {"cliente.emissao", 18, 140, Campo("DATA_EMISSAO")},
      {"endereco.rua", 20, 12, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 20, 83, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 20, 112, Campo("CEP_CLIENTE")},
      {"endereco.saida", 20, 140, Campo("DATA_ENTRADA")},
      {"municipio.cidade", 23, 12, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 23, 65, Campo("FONE_CLIENTE")},
      {"municipio.uf", 23, 91, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 23, 98, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
  };
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 12, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
      {"produto.descricao", 0, 22, Campo("DESCRICAO_PRODUTO", 40)},
      {"produto.quantidade", 0, 73, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
      {"produto.cst", 0, 85, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 91, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 96, Valor("PESO", "#,###,###.000"), 7, CompletaEspacos},
      {"produto.unitario", 0, 109, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.total", 0, 133, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.aliquota", 0, 147, Valor("ALIQUOTA_ICMS", "#0.0")},
  };
});

// A discount row takes the product description's column 22, and its value takes the product
// total's column 133 and width 10, so discounts line up under item totals.
const TTabelaTardia Desconto([] {
  return TTabela{
      {"desconto.descricao", 0, 22, Campo("DESCRICAO_PRODUTO", 40)},
      {"desconto.valor", 0, 133, ValorDoDesconto(), 10, CompletaEspacos},
  };
});

const TTabelaTardia Rodape([] {
  return TTabela{
      // Totals; the substitution and insurance boxes always hold "0,00".
      {"totais.base_icms", 57, 23, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 57, 52, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 57, 83, Literal("0,00")},
      {"totais.icms_st", 57, 111, Literal("0,00")},
      {"totais.produtos", 57, 141, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 59, 23, Valor("FRETE", MascaraDinheiro)},
      {"totais.seguro", 59, 52, Literal("0,00")},
      {"totais.despesas", 59, 83, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 59, 111, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 59, 141, Valor("VALOR_TOTAL", MascaraDinheiro)},
      // Carrier.
      {"transportadora.nome", 63, 12, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 63, 93, Campo("TIPO_FRETE")},
      {"transportadora.placa", 63, 100, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
      {"transportadora.documento", 63, 126, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 65, 12, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 65, 85, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 65, 118, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 65, 124, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      // Volumes.
      {"volumes.quantidade", 68, 15, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 68, 38, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 68, 120, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
      {"volumes.liquido", 68, 141, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
  };
});

}  // namespace

TEdicaoNotaDevolucao Zendolo() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 86, .Colunas = 160, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 28;
  edicao.MaximoLinhasItens = 20;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.ColunaObservacao = 8;
  edicao.ColunaObservacoes = 22;
  // Starting at column 22 and 133 wide, the observations end at column 154, inside the 160-column
  // geometry.
  edicao.LarguraObservacoes = 133;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 72, .Coluna = 12, .Maximo = 6};
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace talvo::devolucao

namespace talvo {

// Both pointers must be non-null, as they are dereferenced; the edition is built once, on the
// first call, and reused after that.
void ImprimeNotaDevolucaoZendolo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Zendolo();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

// Registers the printer under number 45; the layout comes from a separate Zendolo() call, which
// builds the same tables as the edition the printer uses.
TALVO_EDICAO_2(45, ex_impressao_nota_devolucao_zendolo, talvo::ImprimeNotaDevolucaoZendolo, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Zendolo()));
