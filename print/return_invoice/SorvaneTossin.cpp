// Edition sorvane tossin: 96 lines of 150 columns at 8 lines per inch and 20 characters per inch.
#include "print/return_invoice/SorvaneTossin.h"

#include "print/common/CarrierBlock.h"
#include "print/common/EditionRegistry.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/Sorvane.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {"entrada.marca", 3, 100, Literal("XX")},
    {"entrada.numero", 3, 120, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {"natureza.descricao", 8, 5, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {"natureza.cfop", 8, 48, Campo("CODIGO_NATUREZA_OPERACAO")},
    {"cliente.razao", 11, 5, Campo("RAZAO_SOCIAL_CLIENTE")},
    {"cliente.documento", 11, 92, DocumentoCliente},
    {"datas.emissao", 11, 123, Campo("DATA_EMISSAO")},
    {"cliente.endereco", 13, 5, Campo("ENDERECO_CLIENTE")},
    {"cliente.bairro", 13, 81, Campo("BAIRRO_CLIENTE")},
    {"cliente.cep", 13, 104, Campo("CEP_CLIENTE")},
    {"datas.entrada", 13, 123, Campo("DATA_ENTRADA")},
    {"cliente.cidade", 15, 5, Campo("CIDADE_CLIENTE")},
    {"cliente.fone", 15, 61, Campo("FONE_CLIENTE")},
    {"cliente.uf", 15, 83, Campo("UF_CLIENTE")},
    {"cliente.inscricao", 15, 92, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
    {"datas.hora", 15, 123, Campo("HORA_ENTRADA")},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {"produto.codigo", 0, 6, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {"produto.descricao", 0, 16, Campo("DESCRICAO_PRODUTO", 40)},
    {"produto.quantidade", 0, 68, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
    {"produto.cst", 0, 78, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"produto.unidade", 0, 82, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.peso", 0, 91, Valor("PESO", "#,###,###.000"), 7, CompletaEspacos},
    {"produto.unitario", 0, 104, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.total", 0, 122, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.aliquota", 0, 134, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Desconto([] { return TTabela{
    {0, 16, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 122, ValorDoDesconto(), 10, CompletaEspacos},
}; });

const TTabelaTardia Rodape([] { return TTabela(Junta({
    {
        // Totals.
        {"totais.base_icms", 43, 21, Valor("BASE_ICMS", MascaraDinheiro)},
        {"totais.icms", 43, 46, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
        {"totais.base_icms_st", 43, 75, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
        {"totais.icms_st", 43, 101, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)},
        {"totais.produtos", 43, 126, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
        {"valores.frete", 45, 21, Valor("FRETE", MascaraDinheiro)},
        {"valores.seguro", 45, 46, Literal("0,00")},
        {"valores.despesas", 45, 75, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
        {"valores.ipi", 45, 101, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
        {"valores.nota", 45, 126, Valor("VALOR_TOTAL", MascaraDinheiro)},
    },
    Transportadora({48, 5, 89, 92, 120, 5, 74, 102, 120}, Campo("CGC_TRANSPORTADORA"), rdprint::Comp12),
    {
        // Volumes.
        {"volumes.quantidade", 52, 11, Campo("QUANTIDADE_VOLUMES")},
        {"volumes.especie", 52, 32, Campo("ESPECIE_VOLUMES")},
        {"volumes.bruto", 52, 100, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
        {"volumes.liquido", 52, 120, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
    },
})); });

const TTabelaTardia Numero([] { return TTabela{
    {66, 118, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
}; });

const TTabelaTardia SegundaLista([] { return TTabela{
    {0, 9, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {0, 17, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 101, Valor("PESO", "#,###,###.000"), 7, CompletaEspacos},
    {0, 108, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 122, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
}; });

}  // namespace

TEdicaoNotaDevolucao SorvaneTossin() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{96, 150, rdprint::Oito, rdprint::S20cpp};
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = 21;
  edicao.MaximoLinhasItens = 20;
  edicao.Produto = Produto;
  edicao.Desconto = Desconto;
  edicao.ColunaObservacao = 16;
  edicao.LarguraObservacoes = 122;
  edicao.Rodape = Rodape;
  edicao.Referencias = {55, 5, 5};
  edicao.Numero = Numero;
  edicao.BaseSegundaLista = 71;
  edicao.SegundaLista = SegundaLista;
  return edicao;
}

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoSorvaneTossin(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::SorvaneTossin();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(51, ex_impressao_nota_devolucao_sorvane_tossin, talvo::ImprimeNotaDevolucaoSorvaneTossin,
                TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::SorvaneTossin()));
