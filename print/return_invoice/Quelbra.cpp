// Edition quelbra: the caldrixnorte design on 72 lines of 170 columns, always previewed, with the ICMS
// substitution totals; thirteen product rows a page, without the product's code. An entry invoice not
// yet printed is written back also when it is cancelled.
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/CaldrixNorte.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {7, 144, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido},
    {8, 119, Literal("XX")},
    {14, 8, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {14, 52, Campo("CODIGO_NATUREZA_OPERACAO")},
    {17, 9, Campo("RAZAO_SOCIAL_CLIENTE")},
    {17, 115, DocumentoCliente},
    {17, 150, Campo("DATA_EMISSAO")},
    {19, 9, Campo("ENDERECO_CLIENTE")},
    {19, 89, Campo("BAIRRO_CLIENTE")},
    {19, 128, Campo("CEP_CLIENTE")},
    {19, 150, Campo("DATA_ENTRADA")},
    {21, 9, Campo("CIDADE_CLIENTE")},
    {21, 70, Campo("FONE_CLIENTE")},
    {21, 98, Campo("UF_CLIENTE")},
    {21, 120, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {"produto.descricao", 0, 18, Campo("DESCRICAO_PRODUTO", 53)},
    {"produto.peso", 0, 70, Valor("PESO", "#,###,###.000"), 12, CompletaEspacos},
    {0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {0, 97, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {0, 100, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
    {0, 108, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 135, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {0, 156, Valor("ALIQUOTA_ICMS", "##0.00")},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    {41, 9, ObservacaoDaDevolucao(0)},
    {42, 9, ObservacaoDaDevolucao(1)},
    {45, 26, Valor("BASE_ICMS", MascaraDinheiro)},
    {45, 60, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {45, 90, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {45, 120, Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {45, 148, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {47, 26, Valor("FRETE", MascaraDinheiro)},
    {47, 60, Literal("0,00")},
    {47, 90, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {47, 120, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {47, 148, Valor("VALOR_TOTAL", MascaraDinheiro)},
    {50, 9, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {50, 92, Campo("TIPO_FRETE")},
    {50, 103, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {50, 138, Campo("CGC_TRANSPORTADORA")},
    {52, 9, Campo("ENDERECO_TRANSPORTADORA")},
    {52, 79, Campo("CIDADE_TRANSPORTADORA")},
    {52, 122, Campo("UF_TRANSPORTADORA")},
    {52, 138, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {54, 20, Campo("QUANTIDADE_VOLUMES")},
    {54, 34, Campo("ESPECIE_VOLUMES")},
    {54, 130, Valor("PESO_BRUTO", "###.000")},
    {54, 152, Valor("PESO_LIQUIDO", "###.000")},
}; });

const TTabelaTardia Numero([] { return TTabela{{68, 107, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido}}; });

// Only an entry invoice already printed is left as it stands; a cancelled return is never written.
bool EntradaPorImprimir(db::TQuery& cabecalho) {
  return cabecalho.FieldByName("SITUACAO").AsString() != "I" &&
         cabecalho.FieldByName("SITUACAO_DEVOLUCAO").AsString() != "C";
}

// Lines 28 to 40; the total carried out below them and in on the next page's first line, at the
// remark's column.
TEdicaoNotaDevolucao Quelbra() {
  TEdicaoNotaDevolucao edicao = EdicaoCaldrixNorte(
      {TGeometria{72, 170, rdprint::Seis, rdprint::S20cpp},
       Cabecalho,
       Produto,
       Rodape,
       57,
       10,
       Numero,
       {27, TRegraContinuacao{13, 27, TTransporte{9, 9}}, TotaisRiscados(45, 47, {26, 60, 90, 120, 148}), Numero,
        TRotuloFolha{43, 9}},
       // A description of 53 characters ends where the weight's box begins.
       {{"produto.descricao", "produto.peso"}}},
      EntradaPorImprimir);
  edicao.PreviewForcado = true;
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoQuelbra(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Quelbra();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(39, ex_impressao_nota_devolucao_quelbra, talvo::ImprimeNotaDevolucaoQuelbra, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Quelbra()));
