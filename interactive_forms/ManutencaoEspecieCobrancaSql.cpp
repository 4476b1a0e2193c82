/*
 * Builds the forms' Oracle statements as lists of lines, which the callers join with newlines. The
 * order list and the per-type summary are assembled from the same fragments, so they select the
 * same orders under the same parameters. The fragments are only valid SQL in the order joined:
 * kValorPedido stops inside a WHERE clause that each caller closes with its own line, with a
 * trailing comma where more columns follow and without one where the FROM comes next. Filter
 * parameters use 0, or '0' for payment terms, to mean no narrowing, and the lookup texts offer
 * that value as their "< Todas >" row.
 */
#include "interactive_forms/ManutencaoEspecieCobrancaSql.h"

namespace talvo::forms {

namespace {

// The columns of an order up to its value, as the list shows them.
const QStringList kListaColunas = {
    "SELECT /*PRG# 000*/0 FLAG ,",
    "       TMP.*,",
    "       TO_CHAR(VALOR_TOTAL_GERAL,'999G999G990D000','NLS_Numeric_characters=,.')VALOR_TOTAL_GERAL_FORMATADO,",
    "       TO_CHAR(VALOR_TOTAL,'999G999G990D000','NLS_Numeric_characters=,.')VALOR_TOTAL_FORMATADO",
    "  FROM(",
    "        SELECT TABELA.CODIGO_EMPRESA,",
    "               TABELA.SITUACAO,",
    "               TABELA.SEQUENCIAL_PEDIDO,",
    "               TABELA.NUMERO_PEDIDO,",
    "               TABELA.SEQUENCIAL_ROMANEIO,",
    "               TABELA.DATA_EMISSAO,",
    "               TABELA.CRIACAO,",
    "               TABELA.CODIGO_CONDICAO_PAGAMENTO,",
    "               TABELA.DESCRICAO_CONDICAO_PAGAMENTO,",
    "               TABELA.ID_ESPECIE_COBRANCA,",
    "               TABELA.DESCRICAO_ESPECIE_COBRANCA,",
    "               TABELA.ID_ESPECIE_COBRANCA||' - '||TABELA.DESCRICAO_ESPECIE_COBRANCA ESPECIE_COBRANCA_DETALHE,",
    "               TABELA.CODIGO_BANCO,",
    "               TABELA.NOME,",
    "               TABELA.VALOR_TOTAL,",
    "               TABELA.CODIGO_CLIENTE,",
    "               TABELA.NOME_FANTASIA_CLIENTE,",
    "               TABELA.RAZAO_SOCIAL_CLIENTE,",
    "               TABELA.CODIGO_REPRESENTANTE,",
    "               TABELA.CODIGO_ENTIDADE_REPRESENTANTE,",
    "               TABELA.RAZAO_SOCIAL_REPRESENTANTE,",
    "               TABELA.NOME_FANTASIA_REPRESENTANTE,",
    "               TABELA.SEQUENCIAL_REGIAO_VENDA,",
    "               TABELA.REGIAO_VENDA,",
    "               SUM(VALOR_TOTAL) OVER() VALOR_TOTAL_GERAL,",
    "               CASE WHEN ( (FECHADO = 1) AND",
    "                         ((SITUACAO = 'E') AND (QUANTIA_ITENS > 0) AND",
    "                         ((PEDIDO_MIX = 0) OR ((PEDIDO_MIX = 1)AND(FECHADO = 1))) AND",
    "                         ((VALOR_TOTAL >= PEDIDO_MINIMO) OR (CORTE_AUTOMATICO_PEDIDO = 1)))",
    "                          )   THEN",
    "                      'Pendente'",
    "                   WHEN ( (NOT SITUACAO IN ('C', 'F', 'R')) AND",
    "                        (((FECHADO = 0) OR (QUANTIA_ITENS = 0) OR",
    "                        ( (( ESPCOB_CLIENTE <> 1) AND (VALOR_TOTAL < PEDIDO_MINIMO)) AND (CORTE_AUTOMATICO_PEDIDO "
    "= 0) ) OR",
    "                        (SITUACAO_SINTEGRA = 'N')",
    "                         )",
    "                        )",
    "                        ) THEN 'Incompleto'",
    "                 WHEN (SITUACAO = 'A') AND (QUANTIA_ITENS = COUNT_EXPEDIDO) THEN 'Expedido'",
    "                 WHEN (SITUACAO = 'A') AND ((QUANTIDADE_EXPEDIDO <> 0) OR (QUANTIDADE_PESO <> 0)) THEN 'Em "
    "Expedição'",
    "                 WHEN (SITUACAO = 'A') THEN 'Aprovado'",
    "                 WHEN (SITUACAO = 'C') THEN 'Cancelado'",
    "                 WHEN (SITUACAO = 'F') THEN 'Faturado'",
    "                 WHEN (SITUACAO = 'R') THEN 'Reprovado'",
    "               END AS SITUACAO_PED",
    "      FROM( SELECT PEDIDO.CODIGO_EMPRESA,",
    "                   PEDIDO.SITUACAO,",
    "                   PEDIDO.SEQUENCIAL_PEDIDO,",
    "                   PEDIDO.NUMERO_PEDIDO,",
    "                   PEDIDO.SEQUENCIAL_ROMANEIO,",
    "                   PEDIDO.DATA_EMISSAO,",
    "                   TO_CHAR(NVL(PEDIDO.DATA_CRIACAO,PEDIDO.DATA_EMISSAO),'DD/MM/YYYY HH24:MI:SS') CRIACAO,",
    "                   CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO,",
    "                   CONDICAO_PAGAMENTO.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,",
    "                   PEDIDO.ID_ESPECIE_COBRANCA,",
    "                   ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,",
    "                   ESPECIE_COBRANCA.CODIGO_BANCO,",
    "                   BANCO.NOME,",
};

// The value of an order: its items at the shipped, weighed or ordered quantity, by the unit or by weight.
const QStringList kValorPedido = {
    "                   NVL( ( SELECT SUM(ROUND (NVL(DECODE(IT.EXPEDIDO,1,DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', "
    "DECODE(NVL(PR.CODIGO_UNIDADE_PESO,PR.CODIGO_UNIDADE_MEDIDA),'KG',(DECODE(NVL(IT.QUANTIDADE_PESO,0),0,(IT."
    "QUANTIDADE *  NVL(IT.PESO_MEDIO_ESTOQUE,NVL(PR.PESO_LIQUIDO,0))), IT.QUANTIDADE_PESO) * IT.VALOR_UNITARIO)",
    "                                                                                                                  "
    "                     ,(DECODE(NVL(IT.QUANTIDADE_EXPEDIDO,0),0,IT.QUANTIDADE, NVL(IT.QUANTIDADE_EXPEDIDO,0)) * "
    "IT.VALOR_UNITARIO))",
    "                                                                                                 , "
    "(DECODE(NVL(IT.QUANTIDADE_PESO,0),0,IT.QUANTIDADE, NVL(IT.QUANTIDADE_PESO,0)) * IT.VALOR_UNITARIO))",
    "                                                              ,DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', "
    "DECODE(NVL(PR.CODIGO_UNIDADE_PESO,PR.CODIGO_UNIDADE_MEDIDA),'KG',(IT.QUANTIDADE * "
    "NVL(IT.PESO_MEDIO_ESTOQUE,NVL(PR.PESO_LIQUIDO,0)) * IT.VALOR_UNITARIO)",
    "                                                                                                                  "
    "                     ,(IT.QUANTIDADE * IT.VALOR_UNITARIO))",
    "                                                                                                 , "
    "(NVL(IT.QUANTIDADE,0) * IT.VALOR_UNITARIO)) ),0),2))",
    "                            FROM TALVO_VEN.ITEM_PEDIDO IT,",
    "                                 TALVO_VEN.PRODUTO PR",
    "                           WHERE IT.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO",
};

// The rest of the list's columns: parties, region and what the order's situation is decided from.
const QStringList kListaColunasFinais = {
    "                   PEDIDO.CODIGO_CLIENTE,",
    "                   ENTIDADE_CLIENTE.FANTASIA NOME_FANTASIA_CLIENTE,",
    "                   ENTIDADE_CLIENTE.NOME RAZAO_SOCIAL_CLIENTE,",
    "                   PEDIDO.CODIGO_REPRESENTANTE,",
    "                   ENTIDADE_REPRESENTANTE.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,",
    "                   ENTIDADE_REPRESENTANTE.NOME RAZAO_SOCIAL_REPRESENTANTE,",
    "                   ENTIDADE_REPRESENTANTE.FANTASIA NOME_FANTASIA_REPRESENTANTE,",
    "                   PEDIDO.SEQUENCIAL_REGIAO_VENDA,",
    "                   REGIAO_VENDA.NOME REGIAO_VENDA,",
    "                   NVL(PEDIDO.FECHADO, 0) FECHADO ,",
    "                   TABELA_PRECO.NUMERO_TABELA,",
    "                   NVL(( SELECT SUM(IT.QUANTIDADE_EXPEDIDO)",
    "                       FROM TALVO_VEN.ITEM_PEDIDO IT",
    "                      WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO ),0) QUANTIDADE_EXPEDIDO,",
    "                   NVL(( SELECT SUM(IT.QUANTIDADE_PESO)",
    "                       FROM TALVO_VEN.ITEM_PEDIDO IT",
    "                      WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO ),0) QUANTIDADE_PESO,",
    "                   ( SELECT COUNT(IT.EXPEDIDO)",
    "                       FROM TALVO_VEN.ITEM_PEDIDO IT",
    "                      WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
    "                            AND IT.EXPEDIDO = 1 ) COUNT_EXPEDIDO,",
    "                   ( SELECT COUNT(IT.SEQUENCIAL_PEDIDO)",
    "                       FROM TALVO_VEN.ITEM_PEDIDO IT",
    "                      WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO ) QUANTIA_ITENS,",
    "                   NVL(PRM.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,",
    "                   PEDIDO.SITUACAO_SINTEGRA,",
    "                   NVL( ( SELECT E.PEDIDO_MINIMO",
    "                            FROM TALVO_FIN.ESPECIE_COBRANCA_REPRES E",
    "                           WHERE E.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE",
    "                             AND E.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA) ,0 ) PEDIDO_MINIMO,",
    "                   CASE WHEN ((TABELA_PRECO.TIPO_QTDE_NEGOCIADA <> 'P')",
    "                        AND (TABELA_PRECO.VARIACAO_UNIDADE_VENDIDA = 1))",
    "                         OR (TABELA_PRECO.VARIACAO_UNIDADE_VENDIDA = 0) THEN",
    "                            0",
    "                        WHEN (TABELA_PRECO.TIPO_QTDE_NEGOCIADA = 'P')AND",
    "                            (TABELA_PRECO.VARIACAO_UNIDADE_VENDIDA = 1)THEN",
    "                            1",
    "                   END PEDIDO_MIX ,",
    "                   (SELECT COUNT(1) FROM TALVO_FIN.ESPECIE_COBRANCA_CLIENTE EC WHERE EC.CODIGO_CLIENTE = "
    "PEDIDO.CODIGO_CLIENTE) ESPCOB_CLIENTE,",
    "                   FU.PERMITE_LIBERAR_PRECO_VENDA",
};

// The orders one user may see: open, of the company and emission range, narrowed by the filters, in a
// region of the user's when the user sees only those, of the user's own typing when so restricted, and
// not booked in a container. The list and the summary share it, so both count the same orders.
const QStringList kPedidosVisiveis = {
    "              FROM TALVO_VEN.PEDIDO,",
    "                   TALVO_FIN.REPRESENTANTE,",
    "                   TALVO_FIN.CLIENTE,",
    "                   TALVO_VEN.TABELA_PRECO,",
    "                   TALVO_VEN.CONDICAO_PAGAMENTO,",
    "                   TALVO_FIN.SITUACAO_CLIENTE,",
    "                   TALVO_FIN.ESPECIE_COBRANCA,",
    "                   TALVO_FIN.BANCO,",
    "                   TALVO_VEN.ENTIDADE ENTIDADE_REPRESENTANTE,",
    "                   TALVO_VEN.ENTIDADE ENTIDADE_CLIENTE,",
    "                   TALVO_VEN.ROMANEIO,",
    "                   TALVO_FIN.REGIAO_VENDA,",
    "                   TALVO_MAT.NOTA_ENTRADA NEN,",
    "                   TALVO_VEN.PARAMETROS PRM,",
    "                   (SELECT VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, PERMITE_LIBERAR_PRECO_VENDA FROM "
    "TALVO_RH.FUNCIONARIO WHERE USERNAME = USER) FU",
    "             WHERE PEDIDO.SEQUENCIAL_PEDIDO             > 0",
    "              AND  PEDIDO.CODIGO_REPRESENTANTE          = REPRESENTANTE.CODIGO_REPRESENTANTE",
    "              AND  PEDIDO.SEQUENCIAL_TABELA_PRECO       = TABELA_PRECO.SEQUENCIAL_TABELA_PRECO",
    "              AND  PEDIDO.ID_ESPECIE_COBRANCA           = "
    "DECODE(NVL(:ESPECIE_COBRANCA,0),0,PEDIDO.ID_ESPECIE_COBRANCA,:ESPECIE_COBRANCA)",
    "              AND  CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO  = "
    "DECODE(NVL(:CONDICAO_PAGAMENTO,'0'),'0',CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO,:CONDICAO_PAGAMENTO)",
    "              AND  PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO = CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO",
    "              AND  PEDIDO.ID_ESPECIE_COBRANCA           = ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA",
    "              AND  BANCO.CODIGO_BANCO (+)               = ESPECIE_COBRANCA.CODIGO_BANCO",
    "              AND  PEDIDO.SEQUENCIAL_REGIAO_VENDA       = REGIAO_VENDA.SEQUENCIAL_REGIAO_VENDA",
    "              AND  PEDIDO.CODIGO_CLIENTE                = CLIENTE.CODIGO_CLIENTE",
    "              AND  PEDIDO.SITUACAO                      NOT IN('C','F')",
    "              AND  CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE  = SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE",
    "              AND  ENTIDADE_REPRESENTANTE.ID_ENTIDADE   = REPRESENTANTE.ID_ENTIDADE",
    "              AND  ENTIDADE_CLIENTE.ID_ENTIDADE         = CLIENTE.ID_ENTIDADE",
    "              AND  PEDIDO.SEQUENCIAL_ROMANEIO           = ROMANEIO.SEQUENCIAL_ROMANEIO (+)",
    "              AND  PEDIDO.NOTA_DEVOLUCAO                = NEN.SEQUENCIAL_NOTA_ENTRADA(+)",
    "              AND  PEDIDO.CODIGO_EMPRESA                = PRM.CODIGO_EMPRESA (+)",
    "              AND  ((FU.VISUALIZAR_PEDIDOS = 1) OR ((FU.VISUALIZAR_PEDIDOS = 0) AND EXISTS(SELECT 1",
    "                                                                                             FROM "
    "TALVO_FIN.REGIAO_USUARIO RU",
    "                                                                                            WHERE "
    "RU.SEQUENCIAL_REGIAO_VENDA = REGIAO_VENDA.SEQUENCIAL_REGIAO_VENDA",
    "                                                                                              AND RU.USUARIO = "
    "USER)) )",
    "              AND ((FU.VISUALIZA_PEDIDOS_USUARIO = 0)OR",
    "                   ((FU.VISUALIZA_PEDIDOS_USUARIO = 1) AND((PEDIDO.usuario_digitacao = USER)",
    "                                                           OR EXISTS(SELECT 1",
    "                                                                       FROM TALVO_RH.FUNCIONARIO FUNC,",
    "                                                                            TALVO_FIN.REPRESENTANTE REPR",
    "                                                                      WHERE FUNC.USERNAME = USER",
    "                                                                        AND REPR.CODIGO_REPRESENTANTE = "
    "PEDIDO.CODIGO_REPRESENTANTE",
    "                                                                        AND FUNC.ID_ENTIDADE = "
    "REPR.ID_ENTIDADE))))",
    "              AND  ((NOT EXISTS (SELECT 1",
    "                                 FROM TALVO_VEN.CONTAINER",
    "                                WHERE SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO))",
    "                    )",
    "              AND  PEDIDO.CODIGO_EMPRESA                = :CODIGO_EMPRESA",
    "              AND  PEDIDO.DATA_EMISSAO BETWEEN :DATA_INICIAL and :DATA_FINAL",
    "              AND  REGIAO_VENDA.SEQUENCIAL_REGIAO_VENDA = DECODE(:REGIAO_VENDA, 0, "
    "REGIAO_VENDA.SEQUENCIAL_REGIAO_VENDA, :REGIAO_VENDA)",
};

// Closes the inner select as TABELA, sorts it by order number, newest first, and closes TMP; the
// outer select that adds FLAG and the formatted values has no ORDER BY of its own.
const QStringList kListaFim = {
    "            )TABELA",
    "       ORDER BY TABELA.NUMERO_PEDIDO DESC",
    "      )TMP",
};

}  // namespace

// The RAZAO_SOCIAL column is the composed label, not the plain name. TO_CHAR with '09' pads to two
// digits and keeps a leading blank for the sign, so company 7 is listed as "( 07) " followed by
// its name. Only companies for which TALVO.PERMISSAO_EMPRESA returns 1 are kept.
QStringList SqlEmpresas() {
  // The outer ORDER BY sees the composed column, so rows sort on the text including the "(nn)"
  // prefix, which puts two-digit codes in code order.
  return {"SELECT /*PRG# 0000*/ * FROM (",
          "SELECT CODIGO_EMPRESA, ",
          "       '(' ||  TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL",
          "       FROM TALVO_FIS.EMPRESA",
          "         WHERE TALVO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
          ") ORDER BY RAZAO_SOCIAL"};
}

// The user name is compared with "=": as a LIKE pattern a "_" in one name would match another's row.
QStringList SqlPermissao() {
  // Returns one row per employee with that user name, carrying the order-viewing, change and
  // cancel flags the main form's Permissao reads; an unknown user gives no row.
  return {"SELECT /*PRG# 0263*/",        "       F.VISUALIZAR_PEDIDOS,",     "       F.VISUALIZA_PEDIDOS_USUARIO,",
          "       F.ALTERAR_PEDIDOS,",   "       F.ALTERA_PEDIDO_APROVADO,", "       F.CANCELAR_PEDIDO,",
          "       F.VISUALIZAR_REGIOES", "  FROM TALVO_RH.FUNCIONARIO F",    " WHERE F.USERNAME = :USUARIO"};
}

// Joins the fragments in select-list order: FLAG, TMP and the formatted values, then the inner
// columns, the per-order value, the closing line of that value, the party and situation columns,
// the shared FROM and WHERE, and the end. FLAG is always 0 here; the marks live only in the list's
// local copy. VALOR_TOTAL_GERAL is SUM(VALOR_TOTAL) OVER(), the total of every listed order
// repeated on each row, and both values are formatted with ',' as the decimal and '.' as the group
// sign, so 1234.5 shows as 1.234,500.
QStringList SqlListaPedidos() {
  // Each item's value is rounded to two places and summed, and an order without items gets 0. A
  // shipped item sold by the unit whose product weighs in KG uses its weighed quantity, or
  // quantity times average stock weight (else net weight) when none was weighed: 10 units at 1.5
  // kg and 4.00 give 60.00. Other shipped unit items use the shipped quantity, or the ordered one
  // when that is 0; unshipped ones use the ordered quantity. This line ties the item subquery to
  // the outer order and ends in a comma because more columns follow.
  return kListaColunas + kValorPedido +
         QStringList{QStringLiteral(
             "                             AND IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO ) ,0 )VALOR_TOTAL,")} +
         kListaColunasFinais + kPedidosVisiveis + kListaFim;
}

// Reuses the list's value fragment and the shared FROM and WHERE, so the summary counts exactly
// the orders the list shows for the same parameters. QTDE_COBRANCA is COUNT OVER PARTITION BY the
// billing type id, the number of those orders of each type repeated on each of its rows; grouping
// by that count and the description then folds the rows of one type into one.
QStringList SqlCarteira() {
  // Example: two orders of one type worth 100 and 50 both carry QTDE_COBRANCA 2 and become one row
  // of 2, 150 and "150,000". The value's closing line has no comma because the FROM of
  // kPedidosVisiveis follows directly. Rows come by description, descending.
  return QStringList{
             "SELECT TABELA.QTDE_COBRANCA,",
             "       TABELA.DESCRICAO_ESPECIE_COBRANCA,",
             "       SUM(TABELA.VALOR_TOTAL)VALOR_TOTAL  ,",
             "       TO_CHAR(SUM(TABELA.VALOR_TOTAL),'999G999G990D000','NLS_Numeric_characters=,.') "
             "VALOR_TOTAL_FORMATADO",
             "FROM(",
             "      SELECT PEDIDO.NUMERO_PEDIDO,",
             "             PEDIDO.ID_ESPECIE_COBRANCA,",
             "             COUNT(PEDIDO.NUMERO_PEDIDO)OVER(PARTITION BY PEDIDO.ID_ESPECIE_COBRANCA)QTDE_COBRANCA,",
             "             ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"} +
         kValorPedido +
         QStringList{QStringLiteral(
             "                             AND IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO ) ,0 )VALOR_TOTAL")} +
         kPedidosVisiveis +
         QStringList{"      )TABELA", "GROUP BY TABELA.QTDE_COBRANCA,", "         TABELA.DESCRICAO_ESPECIE_COBRANCA",
                     " ORDER BY TABELA.DESCRICAO_ESPECIE_COBRANCA DESC"};
}

// Gives a row only when the region is linked to the connected database user in REGIAO_USUARIO; no
// row means the region is not the user's. DISTINCT keeps repeated links to one row.
QStringList SqlRegiaoDoUsuario() {
  return {"SELECT /*PRG# 0000*/ DISTINCT RV.SEQUENCIAL_REGIAO_VENDA \"Código\", NOME \"Nome\" ",
          "FROM TALVO_FIN.REGIAO_VENDA RV, TALVO_FIN.REGIAO_USUARIO RU ",
          " WHERE RV.SEQUENCIAL_REGIAO_VENDA = RU.SEQUENCIAL_REGIAO_VENDA ",
          "   AND RU.USUARIO = USER AND RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA "};
}

// One PL/SQL block with a single UPDATE. The orders to change are read from the selection table
// under CHAVE 1, so the caller must write the marked orders' SEQUENCIAL_PEDIDO there first, in the
// same transaction; with nothing under that key the update changes no row and raises no error.
QStringList SqlAlteraEspecieCobranca() {
  return {"BEGIN", "UPDATE TALVO_VEN.PEDIDO", "   SET ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA",
          " WHERE SEQUENCIAL_PEDIDO   IN(SELECT C.NUMERO FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 1);", "END; "};
}

// Reads the log rows of the ID_ESPECIE_COBRANCA field of TALVO_VEN.PEDIDO whose table key equals
// the order's sequential number; the history form binds that number as text. The outer select only
// adds the ordering, newest change first.
QStringList SqlHistoricoAlteracao() {
  return {"SELECT TABELA.*",
          "FROM( SELECT DATA_ALTERACAO",
          "      ,      USUARIO",
          "      ,      VALOR_ANTERIOR",
          "      ,      VALOR_ATUAL",
          "        FROM TALVO.PARAMETRO_LOG",
          "       WHERE CHAVE_TABELA = :SEQUENCIAL_PEDIDO",
          "         AND NOME_CAMPO   = 'ID_ESPECIE_COBRANCA'",
          "         AND NOME_TABELA  = 'TALVO_VEN.PEDIDO'",
          "     )TABELA",
          "   ORDER BY TABELA.DATA_ALTERACAO DESC"};
}

// Starts with a "< Todas >" row of code 0, which the list's region test treats as every region;
// ORDER BY 1 sorts by code, putting 0 before every positive region code.
QString SqlPesquisaRegiaoTodas() {
  return QStringLiteral(
      " SELECT /*PRG# 0000*/ 0 \"Código\"   ,    '< Todas >' \"Nome\"    FROM dual   UNION ALL   SELECT DISTINCT "
      "RV.SEQUENCIAL_REGIAO_VENDA \"Código\"  ,      Nome \"Nome\"   FROM TALVO_FIN.REGIAO_VENDA RV  ORDER BY 1");
}

// Like the previous text, but only the regions linked to the connected user. Choosing "< Todas >"
// here does not reach other regions: for a user whose VISUALIZAR_PEDIDOS is 0 the shared WHERE
// still requires a REGIAO_USUARIO link for each order's region.
QString SqlPesquisaRegiaoUsuario() {
  return QStringLiteral(
      " SELECT /*PRG# 0000*/ 0 \"Código\"   ,    '< Todas >' \"Nome\"        FROM DUAL   UNION ALL   SELECT DISTINCT "
      "RV.SEQUENCIAL_REGIAO_VENDA \"Código\"  ,     Nome \"Nome\"    FROM TALVO_FIN.REGIAO_VENDA RV   ,    "
      "TALVO_FIN.REGIAO_USUARIO RU  WHERE RV.SEQUENCIAL_REGIAO_VENDA = RU.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = "
      "USER  ORDER BY 1");
}

// Payment-term codes are text, so the "< Todas >" row uses '0', matching the list's
// NVL(:CONDICAO_PAGAMENTO,'0') test, and ORDER BY 1 sorts as text: codes '2' and '10' come as '0',
// '10', '2'.
QString SqlPesquisaCondicao() {
  return QStringLiteral(
      " SELECT /*PRG# 0000*/ '0' \"Código\"  ,      '< Todas >' \"Descrição\"       FROM DUAL  UNION ALL    SELECT "
      "/*PRG# 0000*/ C.CODIGO_CONDICAO_PAGAMENTO \"Código\"  ,      C.DESCRICAO \"Descrição\"           FROM "
      "TALVO_VEN.CONDICAO_PAGAMENTO C  ORDER BY 1");
}

// Code 0 is "< Todas >": the list tests DECODE(NVL(:ESPECIE_COBRANCA,0),0,...), so 0 or an empty
// parameter leaves the billing type unfiltered.
QString SqlPesquisaEspecieFiltro() {
  return QStringLiteral(
      " SELECT /*PRG# 0000*/ 0 \"Código\"   ,      '< Todas >' \"Descrição\"    FROM DUAL  UNION ALL  SELECT /*PRG# "
      "0000*/ C.ID_ESPECIE_COBRANCA \"Código\"  ,      C.DESCRICAO \"Descrição\"    FROM TALVO_FIN.ESPECIE_COBRANCA C  "
      "ORDER BY 1 ");
}

// Has no code-0 row, since the change form needs a real billing type; its field check and
// B_AlteraClick also reject an unknown code and 0.
QString SqlPesquisaEspecie() {
  return QStringLiteral(
      " SELECT /*PRG# 0000*/ C.ID_ESPECIE_COBRANCA \"Código\"  ,      C.DESCRICAO \"Descrição\"    FROM "
      "TALVO_FIN.ESPECIE_COBRANCA C  ORDER BY 1 ");
}

}  // namespace talvo::forms
