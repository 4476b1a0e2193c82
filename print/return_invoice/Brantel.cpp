// Edition brantel: the family's own layout. A call whose return under the host's list cursor came on
// an outgoing invoice of company 6 goes to the company-6 layout as a whole.
#include "print/return_invoice/Brantel.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/CompanyDispatch.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/return_invoice/BrantelFamily.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

const TTabelaTardia Cabecalho([] { return TTabela{
    {"cabecalho.marca", 4, 123, Literal("XX")},
    {"cabecalho.numero", 4, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
    {"natureza.descricao", 9, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 40), 0, Nenhum, rdprint::Comp17},
    {"natureza.codigo", 9, 49, Campo("CODIGO_NATUREZA_OPERACAO")},
    {"cliente.nome", 12, 2, Campo("RAZAO_SOCIAL_CLIENTE")},
    {"cliente.documento", 12, 104, DocumentoCliente},
    {"cliente.emissao", 12, 148, Campo("DATA_EMISSAO")},
    {"cliente.endereco", 14, 4, Campo("ENDERECO_CLIENTE")},
    {"cliente.bairro", 14, 90, Campo("BAIRRO_CLIENTE")},
    {"cliente.cep", 14, 124, Campo("CEP_CLIENTE")},
    {"cliente.entrada", 14, 148, Campo("DATA_ENTRADA")},
    {"cliente.cidade", 16, 4, Campo("CIDADE_CLIENTE")},
    {"cliente.fone", 16, 66, Campo("FONE_CLIENTE")},
    {"cliente.uf", 16, 95, Campo("UF_CLIENTE")},
    {"cliente.inscricao", 16, 106, Campo("INSCRICAO_ESTADUAL_CLIENTE")},
}; });

const TTabelaTardia Produto([] { return TTabela{
    {"produto.codigo", 0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
    {"produto.descricao", 0, 12, Campo("DESCRICAO_PRODUTO", 40)},
    {"produto.peso", 0, 55, Valor("PESO", "#,###,###.000"), 12, CompletaEspacos},
    {"produto.situacao", 0, 75, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"produto.unidade", 0, 81, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    {"produto.quantidade", 0, 87, Valor("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
    {"produto.unitario", 0, 100, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.total", 0, 120, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 10, CompletaEspacos},
    {"produto.icms", 0, 136, Valor("ALIQUOTA_ICMS", "#0.0")},
}; });

const TTabelaTardia Desconto([] { return TTabela{
    {0, 12, Campo("DESCRICAO_PRODUTO", 40)},
    {0, 120, ValorDoDesconto(), 10, CompletaEspacos},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    {"totais.base", 39, 12, Valor("BASE_ICMS", MascaraDinheiro)},
    {"totais.icms", 39, 44, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {"totais.base_substituicao", 39, 80, Literal("0,00")},
    {"totais.icms_substituicao", 39, 110, Literal("0,00")},
    {"totais.produtos", 39, 138, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {"totais.frete", 41, 12, Valor("FRETE", MascaraDinheiro)},
    {"totais.seguro", 41, 44, Literal("0,00")},
    {"totais.despesas", 41, 80, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {"totais.ipi", 41, 110, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {"totais.nota", 41, 138, Valor("VALOR_TOTAL", MascaraDinheiro)},
    {"transportadora.nome", 44, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {"transportadora.frete", 44, 98, Campo("TIPO_FRETE")},
    {"transportadora.placa", 44, 102, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {"transportadora.documento", 44, 128, Campo("CGC_TRANSPORTADORA")},
    {"transportadora.endereco", 46, 2, Campo("ENDERECO_TRANSPORTADORA")},
    {"transportadora.cidade", 46, 82, Campo("CIDADE_TRANSPORTADORA")},
    {"transportadora.uf", 46, 120, Campo("UF_TRANSPORTADORA")},
    {"transportadora.inscricao", 46, 128, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {"volumes.quantidade", 48, 12, Campo("QUANTIDADE_VOLUMES")},
    {"volumes.especie", 48, 20, Campo("ESPECIE_VOLUMES")},
    {"volumes.marca", 48, 50, Literal("BRANTEL")},
    {"volumes.bruto", 48, 96, Valor("PESO_BRUTO", "#,##0.000"), 9, AlinhaDireita},
    {"volumes.liquido", 48, 118, Valor("PESO_LIQUIDO", "#,##0.000"), 9, AlinhaDireita},
}; });

TCelula Risco(const QString& nome, int linha, int coluna, int largura) {
  TCelula celula = Riscado(linha, coluna, largura);
  celula.Nome = nome;
  return celula;
}

// The boxes of the totals, carrier and volumes of a page that goes on.
TTabela Continuacao() {
  TTabela tabela = {{"continuacao.aviso", 36, 12, Literal("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")}};
  for (int linha : {39, 41})
    for (int coluna : {12, 44, 80, 110, 138}) tabela.push_back(Risco("totais", linha, coluna, 6));
  tabela.insert(tabela.end(), {
                                  Risco("transportadora.nome", 44, 2, 16),
                                  Risco("transportadora.frete", 44, 98, 2),
                                  Risco("transportadora.placa", 44, 102, 8),
                                  Risco("transportadora.documento", 44, 128, 8),
                                  Risco("transportadora.endereco", 46, 2, 16),
                                  Risco("transportadora.cidade", 46, 82, 16),
                                  Risco("transportadora.uf", 46, 120, 3),
                                  Risco("transportadora.inscricao", 46, 128, 9),
                                  Risco("volumes.quantidade", 48, 12, 3),
                                  Risco("volumes.especie", 48, 20, 5),
                                  Risco("volumes.bruto", 48, 116, 7),
                                  Risco("volumes.liquido", 48, 142, 7),
                              });
  return tabela;
}

const TTabelaTardia Pe([] { return TTabela{{"pe.numero", 62, 144, NumeroDocumento(), 0, Nenhum, rdprint::Expandido}}; });

TEdicaoNotaDevolucao Brantel() { return EdicaoBrantel(LeiauteBrantel()); }

// The company of the outgoing invoices of the return under the host's list cursor; none reads as 0.
double EmpresaDaDevolucaoCorrente(host::TF_Devolucao_Nota_Saida* form, rdprint::TRDprint*) {
  return EmpresaDaLinhaCorrente({" SELECT codigo_empresa", "  FROM TALVO_MAT.NOTA_SAIDA NS,",
                                 "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN",
                                 " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA",
                                 "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "},
                                *form->Q_Devolucao, "ID_DEVOLUCAO_CLIENTE", "ID_DEVOLUCAO_CLIENTE");
}

}  // namespace

TLeiauteBrantel LeiauteBrantel() {
  return {Cabecalho, Produto, Desconto, Rodape, PaginasBrantel(19, 20, Continuacao(), Pe, TRotuloFolha{56, 2})};
}

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoBrantel(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const TDespachoEmpresa<host::TF_Devolucao_Nota_Saida*, rdprint::TRDprint*> despacho{
      devolucao::EmpresaDaDevolucaoCorrente, {{6, ImprimeNotaDevolucaoBrantelQuimica}}};
  DespachaPorEmpresa(despacho, Form, RDprint);
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Brantel();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(47, ex_impressao_nota_devolucao_brantel, talvo::ImprimeNotaDevolucaoBrantel, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Brantel()));
