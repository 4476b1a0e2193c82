// Edition quelbra: the caldrixnorte design on 72 lines of 170 columns, always previewed, with the ICMS
// substitution totals; thirteen product rows a page, without the product's code. An entry invoice not
// yet printed is written back also when it is cancelled.
#include "print/plants/Quelbra.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/CaldrixNorte.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] {
  return TTabela{
      {"numero", 7, 144, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido},
      {"marca", 8, 119, Literal("XX")},
      {"natureza.descricao", 14, 8, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 14, 52, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 17, 9, Campo("RAZAO_SOCIAL_CLIENTE")},
      {"cliente.documento", 17, 115, DocumentoCliente},
      {"cliente.emissao", 17, 150, Campo("DATA_EMISSAO")},
      {"endereco.rua", 19, 9, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 19, 89, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 19, 128, Campo("CEP_CLIENTE")},
      {"endereco.saida", 19, 150, Campo("DATA_ENTRADA")},
      {"municipio.cidade", 21, 9, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 21, 70, Campo("FONE_CLIENTE")},
      {"municipio.uf", 21, 98, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 21, 120, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
  };
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.descricao", 0, 18, Campo("DESCRICAO_PRODUTO", 53)},
      {"produto.peso", 0, 70, Valor("PESO", "#,###,###.000"), 12, CompletaEspacos},
      {"produto.cst", 0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 97, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.quantidade", 0, 100, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
      {"produto.unitario", 0, 108, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.total", 0, 135, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.aliquota", 0, 156, Valor("ALIQUOTA_ICMS", "##0.00")},
  };
});

// The return's totals at the form's boxes, the kind of freight two columns to the left of the invoices'.
const TTabelaTardia Rodape([] {
  return Junta(
      {{{"observacao.primeira", 41, 9, ObservacaoDaDevolucao(0)},
        {"observacao.segunda", 42, 9, ObservacaoDaDevolucao(1)}},
       quelbra::Totais({.BaseIcms = Valor("BASE_ICMS", MascaraDinheiro),
                        .Icms = Valor("IMPOSTO_ICMS", MascaraDinheiro),
                        .Frete = Valor("FRETE", MascaraDinheiro)}),
       Alterada(quelbra::Caixas({.Especie = Campo("ESPECIE_VOLUMES"), .Liquido = Valor("PESO_LIQUIDO", "###.000")}),
                {Para("transportadora.frete", 50, 92)})});
});

const TTabelaTardia Numero([] {
  return TTabela{{"pe.numero", 68, 107, NumeroComoTexto(), 0, Nenhum, rdprint::Expandido}};
});

// Only an entry invoice already printed is left as it stands; a cancelled return is never written.
bool EntradaPorImprimir(db::TQuery& cabecalho) {
  return cabecalho.FieldByName("SITUACAO").AsString() != "I" &&
         cabecalho.FieldByName("SITUACAO_DEVOLUCAO").AsString() != "C";
}

// Lines 28 to 40; the total carried out below them and in on the next page's first line, at the
// remark's column.
TEdicaoNotaDevolucao Quelbra() {
  TEdicaoNotaDevolucao edicao =
      EdicaoCaldrixNorte({.Geometria = {.Linhas = 72, .Colunas = 170, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp},
                          .Cabecalho = Cabecalho,
                          .Produto = Produto,
                          .Rodape = Rodape,
                          .LinhaResumo = 57,
                          .ColunaResumo = 10,
                          .Numero = Numero,
                          .Paginas = {.BaseItens = 27,
                                      .Regra = {.Capacidade = 13,
                                                .LinhaReinicio = 27,
                                                .Transporte = {.ColunaSaida = 9, .ColunaEntrada = 9}},
                                      .Continuacao = quelbra::Riscados(),
                                      .Pe = Numero,
                                      .Folha = {.Linha = 43, .Coluna = 9}},
                          // A description of 53 characters ends where the weight's box begins.
                          .Sobreposicoes = {{"produto.descricao", "produto.peso"}}},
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
