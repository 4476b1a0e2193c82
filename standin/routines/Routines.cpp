// The stored routines whose body is plain SQL over the stand-in's tables.

#include "standin/routines/Routines.h"

#include "standin/routines/SqlRoutine.h"

namespace standin {
namespace {

// Tax kinds of TALVO_FIS.TIPO_IMPOSTO: 1 ICMS, 2 IPI, 3 ICMS withheld by substitution.
#define OUT_TAX(expr, kind)              \
  "SELECT COALESCE(" expr                \
  ", 0) FROM TALVO_FIS.TRIBUTACAO_SAIDA" \
  " WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND CODIGO_TIPO_IMPOSTO = " kind
#define IN_TAX(expr, kind)                 \
  "SELECT COALESCE(" expr                  \
  ", 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA" \
  " WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 AND CODIGO_TIPO_IMPOSTO = " kind

const std::vector<SqlRoutine>& Table() {
  static const std::vector<SqlRoutine> routines = {
      // The user text of an error message: the longest known fragment found in the message wins;
      // a message without a known fragment is shown as it is.
      {"TALVO__PKG_ERRO__MENSAGEM_ERRO",
       1,
       {"SELECT COALESCE((SELECT MENSAGEM FROM TALVO.MENSAGEM_ERRO"
        "                  WHERE INSTR(?1, TRECHO) > 0"
        "                  ORDER BY LENGTH(TRECHO) DESC LIMIT 1), ?1)"}},

      // Online accounting: the inconsistencies it found wait in INCONSISTENCIA_PENDENTE; recording
      // copies them into the table the inconsistency list shows; resetting forgets them.
      {"TALVO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA",
       0,
       {"INSERT INTO TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO"
        "       (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
        " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
        "   FROM TALVO_FIS.INCONSISTENCIA_PENDENTE"}},
      {"TALVO_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA",
       0,
       {"DELETE FROM TALVO_FIS.INCONSISTENCIA_PENDENTE"}},

      // Nature of operation (CFOP) of an outgoing invoice.
      {"TALVO_VEN__CODIGO_NATUREZA",
       1,
       {"SELECT CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1"}},
      {"TALVO_VEN__DESCRICAO_NATUREZA",
       1,
       {"SELECT N.NOME FROM TALVO_MAT.NOTA_SAIDA S, TALVO_MAT.NATUREZA_OPERACAO N"
        " WHERE N.CODIGO_NATUREZA_OPERACAO = S.CODIGO_NATUREZA_OPERACAO"
        "   AND S.SEQUENCIAL_NOTA_SAIDA = ?1"}},

      // Taxes of an outgoing invoice, 0 when it has none of the kind.
      {"TALVO_FIS__ALIQUOTA_ICMS", 1, {OUT_TAX("MAX(ALIQUOTA)", "1")}},
      {"TALVO_FIS__BASE_ICMS", 1, {OUT_TAX("SUM(BASE_CALCULO)", "1")}},
      {"TALVO_FIS__VALOR_ICMS", 1, {OUT_TAX("SUM(IMPOSTO_DEBITADO)", "1")}},
      {"TALVO_FIS__VALOR_IPI", 1, {OUT_TAX("SUM(IMPOSTO_DEBITADO)", "2")}},
      {"TALVO_FIS__BASE_ICMS_SUBSTITUICAO", 1, {OUT_TAX("SUM(BASE_CALCULO)", "3")}},
      {"TALVO_FIS__VALOR_ICMS_SUBSTITUICAO", 1, {OUT_TAX("SUM(IMPOSTO_DEBITADO)", "3")}},

      // Nature of operation and taxes of an entry invoice.
      {"TALVO_MAT__F_NATUREZA_OPERACAO",
       1,
       {"SELECT CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1"}},
      {"TALVO_MAT__NATUREZA_DEVOLUCAO",
       1,
       {"SELECT CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1"}},
      {"TALVO_MAT__F_ALIQUOTA_ICMS", 1, {IN_TAX("MAX(ALIQUOTA)", "1")}},
      {"TALVO_MAT__F_BASE_ICMS", 1, {IN_TAX("SUM(BASE_CALCULO)", "1")}},
      {"TALVO_MAT__F_VALOR_ICMS", 1, {IN_TAX("SUM(IMPOSTO_CREDITADO)", "1")}},
      {"TALVO_MAT__F_VALOR_IPI", 1, {IN_TAX("SUM(IMPOSTO_CREDITADO)", "2")}},
      {"TALVO_FIS__BASE_ICMS_SUBSTITUICAO_ENTR", 1, {IN_TAX("SUM(BASE_CALCULO)", "3")}},
      {"TALVO_FIS__VALOR_ICMS_SUBSTITUICAO_ENTR", 1, {IN_TAX("SUM(IMPOSTO_CREDITADO)", "3")}},

      // The contract of an outgoing invoice is that of its order.
      {"TALVO_PCP__NUMERO_CONTRATO",
       1,
       {"SELECT P.NUMERO_CONTRATO FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P"
        " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_NOTA_SAIDA = ?1"}},

      // The value of an index on a date: its latest quotation on or before that date.
      {"TALVO_FIN__VALOR_INDICE",
       2,
       {"SELECT VALOR FROM TALVO_FIN.COTACAO_INDICE"
        " WHERE CODIGO_INDICE = ?1 AND DATA <= ?2 ORDER BY DATA DESC LIMIT 1"}},

      // Position of a text in another. Absent, it is the position just past the end, so that the tail
      // taken from it is empty: a title number without "-" keeps no part of its old number.
      {"TALVO__POS", 2, {"SELECT CASE WHEN INSTR(?1, ?2) > 0 THEN INSTR(?1, ?2) ELSE LENGTH(?1) + 1 END"}},

      // Companies the user may see: those the stand-in holds.
      {"TALVO__PERMISSAO_EMPRESA", 1, {"SELECT COUNT(*) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?1"}},

      // The batch numbers of a returned item, one text in the order they were recorded; NULL when it
      // came back without batches.
      {"TALVO_VEN__PKG_DEVOLUCAO_CLIENTE_ITEM__NUMERO_LOTE",
       1,
       {"SELECT GROUP_CONCAT(NUMERO_LOTE, ', ') FROM (SELECT NUMERO_LOTE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE"
        " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = ?1 AND NUMERO_LOTE IS NOT NULL ORDER BY ROWID)"}},
  };
  return routines;
}

#undef OUT_TAX
#undef IN_TAX

}  // namespace

void RegisterSqlBodiedRoutines(sqlite3* db) { RegisterSqlRoutines(db, Table()); }

}  // namespace standin
