/*
 * Builds the host's service-invoice form by giving it its component name, creating its three
 * datasets from fixed SQL text and adding its print component. The header query returns the
 * invoices whose sequence is listed in TALVO.CLAUSULA_IN under key 0, ordered by invoice number.
 * The item query and the tax query each read only the one invoice bound to :sequencial_nota_saida.
 */
#include "host/form_classes/TF_Nota_Servico.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

namespace host {

namespace {

// The nature join is an Oracle outer join (+), so an invoice with no matching operation nature
// still comes back, with a null description. An invoice whose client is missing is left out.
const QStringList Cabecalho = {
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC CNPJ_CLIENTE,",
    "       NATUREZA.NOME DESCRICAO_NATUREZA_OPERACAO, NS.CODIGO_NATUREZA_OPERACAO, NS.DATA_EMISSAO,",
    "       NS.NOTA_SAIDA, CLIENTE.RAZAO_SOCIAL NOME_CLIENTE, CLIENTE.ENDERECO ENDERECO_CLIENTE,",
    "       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.UF UF_CLIENTE,",
    "       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, NS.OBSERVACOES_CORPO, NS.VALOR_TOTAL",
    "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE CLIENTE, TALVO_MAT.NATUREZA_OPERACAO NATUREZA",
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT C.NUMERO FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 0)",
    "   AND CLIENTE.CODIGO_CLIENTE = NS.CODIGO_CLIENTE",
    "   AND NATUREZA.CODIGO_NATUREZA_OPERACAO(+) = NS.CODIGO_NATUREZA_OPERACAO",
    " ORDER BY NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"};

// Items come back in their own sequence order within the invoice.
const QStringList Itens = {"SELECT I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL",
                           "  FROM TALVO_MAT.ITEM_NOTA_SERVICO I",
                           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
                           " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO"};

// Tax rows come back ordered by tax type code, one row per row stored for the invoice.
const QStringList Impostos = {
    "SELECT T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO", "  FROM TALVO_FIS.TRIBUTACAO_SAIDA T",
    " WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida", " ORDER BY T.CODIGO_TIPO_IMPOSTO"};

}  // namespace

TF_Nota_Servico::TF_Nota_Servico(rtl::TComponent* owner) : THostForm(owner) {
  SetName(QStringLiteral("F_Nota_Servico"));
  Q_Cabecalho_Servico = Query("Q_Cabecalho_Servico", Cabecalho);
  Q_Item_Servico = Query("Q_Item_Servico", Itens);
  Q_Imposto_Servico = Query("Q_Imposto_Servico", Impostos);
  RDprint = Member<rdprint::TRDprint>("RDprint");
}

}  // namespace host
