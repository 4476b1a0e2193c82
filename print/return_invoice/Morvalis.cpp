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
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {4, 96, Literal("XX")},
    {4, 128, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {9, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {9, 52, Campo("CODIGO_NATUREZA_OPERACAO")},
    {12, 1, Campo("RAZAO_SOCIAL_CLIENTE")},
    {12, 96, DocumentoCliente},
    {12, 138, Campo("DATA_EMISSAO")},
    {14, 1, Campo("ENDERECO_CLIENTE")},
    {14, 83, Campo("BAIRRO_CLIENTE")},
    {14, 111, Campo("CEP_CLIENTE")},
    {14, 138, Campo("DATA_ENTRADA")},
    {16, 1, Campo("CIDADE_CLIENTE")},
    {16, 68, Campo("FONE_CLIENTE")},
    {16, 89, Campo("UF_CLIENTE")},
    {16, 96, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
}; });

// The quantity is not printed.
const TTabelaTardia Produto([] { return TTabela{
    {0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, CompletaEspacos},
    {0, 9, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 76, Campo("CLASSIFICACAO_FISCAL", 5)},
    {0, 84, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 93, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {0, 97, Valor("PESO", "#,###,###.000"), 7, CompletaEspacos},
    {0, 108, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 127, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 145, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Desconto([] { return TTabela{
    {0, 11, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 135, ValorDoDesconto(), 10, CompletaEspacos},
}; });

const TTabelaTardia Rodape([] { return TTabela(Junta({
    {
        // Totals.
        {41, 19, Valor("BASE_ICMS", MascaraDinheiro)},
        {41, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
        {41, 85, Literal("0,00")},
        {41, 115, Literal("0,00")},
        {41, 140, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
        {43, 19, Valor("FRETE", MascaraDinheiro)},
        {43, 54, Literal("0,00")},
        {43, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
        {43, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
        {43, 140, Valor("VALOR_TOTAL", MascaraDinheiro)},
    },
    Transportadora({.Linha = 46, .Nome = 2, .Frete = 73, .Placa = 79, .Documento = 105,
                    .Rua = 2, .Cidade = 70, .Uf = 97, .Inscricao = 105},
                   Campo("CGC_TRANSPORTADORA"), rdprint::Comp12),
    {
        // Volumes.
        {50, 11, Campo("QUANTIDADE_VOLUMES")},
        {50, 20, Campo("ESPECIE_VOLUMES")},
        {50, 105, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
        {50, 138, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
    },
})); });

TEdicaoNotaDevolucao Morvalis() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{66, 160, rdprint::Seis, rdprint::S20cpp, true};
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

TALVO_EDICAO_2(58, ex_ImpressaoNotaDevolucaoMorvalis, talvo::ImprimeNotaDevolucaoMorvalis,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::Morvalis()));
