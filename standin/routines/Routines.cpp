// The stored routines whose body is plain SQL over the stand-in's tables.

#include "standin/routines/Routines.h"

#include "standin/routines/SqlRoutine.h"

namespace standin {

// Tax kinds of TALVO_FIS.TIPO_IMPOSTO: 1 ICMS, 2 IPI, 3 ICMS withheld by substitution.
#define OUT_TAX(expr, kind)              \
  "SELECT NVL(" expr                     \
  ", 0) FROM TALVO_FIS.TRIBUTACAO_SAIDA" \
  " WHERE SEQUENCIAL_NOTA_SAIDA = :1 AND CODIGO_TIPO_IMPOSTO = " kind
#define IN_TAX(expr, kind)                 \
  "SELECT NVL(" expr                       \
  ", 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA" \
  " WHERE SEQUENCIAL_NOTA_ENTRADA = :1 AND CODIGO_TIPO_IMPOSTO = " kind

const std::vector<SqlRoutine>& SqlBodiedRoutines() {
  static const std::vector<SqlRoutine> routines = {
      // The user text of an error message: the longest known fragment found in the message wins;
      // a message without a known fragment is shown as it is.
      {"TALVO.PKG_ERRO.MENSAGEM_ERRO",
       {"VARCHAR2"},
       "VARCHAR2",
       {"SELECT NVL(MAX(MENSAGEM), :1) FROM TALVO.MENSAGEM_ERRO"
        " WHERE INSTR(:1, TRECHO) > 0"
        "   AND LENGTH(TRECHO) = (SELECT MAX(LENGTH(TRECHO)) FROM TALVO.MENSAGEM_ERRO WHERE INSTR(:1, TRECHO) > 0)"}},

      // Online accounting: the inconsistencies it found wait in INCONSISTENCIA_PENDENTE; recording
      // copies them into the table the inconsistency list shows; resetting forgets them.
      {"TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
       {},
       nullptr,
       {"INSERT INTO TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO"
        "       (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
        " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
        "   FROM TALVO_FIS.INCONSISTENCIA_PENDENTE"}},
      {"TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
       {},
       nullptr,
       {"DELETE FROM TALVO_FIS.INCONSISTENCIA_PENDENTE"}},

      // Nature of operation (CFOP) of an outgoing invoice.
      {"TALVO_VEN.CODIGO_NATUREZA",
       {"NUMBER"},
       "VARCHAR2",
       {"SELECT CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :1"}},
      {"TALVO_VEN.DESCRICAO_NATUREZA",
       {"NUMBER"},
       "VARCHAR2",
       {"SELECT N.NOME FROM TALVO_MAT.NOTA_SAIDA S, TALVO_MAT.NATUREZA_OPERACAO N"
        " WHERE N.CODIGO_NATUREZA_OPERACAO = S.CODIGO_NATUREZA_OPERACAO"
        "   AND S.SEQUENCIAL_NOTA_SAIDA = :1"}},

      // Taxes of an outgoing invoice, 0 when it has none of the kind.
      {"TALVO_FIS.ALIQUOTA_ICMS", {"NUMBER"}, "NUMBER", {OUT_TAX("MAX(ALIQUOTA)", "1")}},
      {"TALVO_FIS.BASE_ICMS", {"NUMBER"}, "NUMBER", {OUT_TAX("SUM(BASE_CALCULO)", "1")}},
      {"TALVO_FIS.VALOR_ICMS", {"NUMBER"}, "NUMBER", {OUT_TAX("SUM(IMPOSTO_DEBITADO)", "1")}},
      {"TALVO_FIS.VALOR_IPI", {"NUMBER"}, "NUMBER", {OUT_TAX("SUM(IMPOSTO_DEBITADO)", "2")}},
      {"TALVO_FIS.BASE_ICMS_SUBSTITUICAO", {"NUMBER"}, "NUMBER", {OUT_TAX("SUM(BASE_CALCULO)", "3")}},
      {"TALVO_FIS.VALOR_ICMS_SUBSTITUICAO", {"NUMBER"}, "NUMBER", {OUT_TAX("SUM(IMPOSTO_DEBITADO)", "3")}},

      // Nature of operation and taxes of an entry invoice.
      {"TALVO_MAT.F_NATUREZA_OPERACAO",
       {"NUMBER"},
       "VARCHAR2",
       {"SELECT CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :1"}},
      {"TALVO_MAT.NATUREZA_DEVOLUCAO",
       {"NUMBER"},
       "VARCHAR2",
       {"SELECT CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :1"}},
      {"TALVO_MAT.F_ALIQUOTA_ICMS", {"NUMBER"}, "NUMBER", {IN_TAX("MAX(ALIQUOTA)", "1")}},
      {"TALVO_MAT.F_BASE_ICMS", {"NUMBER"}, "NUMBER", {IN_TAX("SUM(BASE_CALCULO)", "1")}},
      {"TALVO_MAT.F_VALOR_ICMS", {"NUMBER"}, "NUMBER", {IN_TAX("SUM(IMPOSTO_CREDITADO)", "1")}},
      {"TALVO_MAT.F_VALOR_IPI", {"NUMBER"}, "NUMBER", {IN_TAX("SUM(IMPOSTO_CREDITADO)", "2")}},
      {"TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", {"NUMBER"}, "NUMBER", {IN_TAX("SUM(BASE_CALCULO)", "3")}},
      {"TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", {"NUMBER"}, "NUMBER", {IN_TAX("SUM(IMPOSTO_CREDITADO)", "3")}},

      // The contract of an outgoing invoice is that of its order.
      {"TALVO_PCP.NUMERO_CONTRATO",
       {"NUMBER"},
       "VARCHAR2",
       {"SELECT P.NUMERO_CONTRATO FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P"
        " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_NOTA_SAIDA = :1"}},

      // The value of an index on a date: its latest quotation on or before that date.
      {"TALVO_FIN.VALOR_INDICE",
       {"NUMBER", "DATE"},
       "NUMBER",
       {"SELECT MAX(VALOR) FROM TALVO_FIN.COTACAO_INDICE"
        " WHERE CODIGO_INDICE = :1 AND DATA = (SELECT MAX(DATA) FROM TALVO_FIN.COTACAO_INDICE"
        "                                       WHERE CODIGO_INDICE = :1 AND DATA <= :2)"}},

      // Position of a text in another. Absent, it is the position just past the end, so that the tail
      // taken from it is empty: a title number without "-" keeps no part of its old number.
      {"TALVO.POS",
       {"VARCHAR2", "VARCHAR2"},
       "NUMBER",
       {"SELECT CASE WHEN INSTR(:1, :2) > 0 THEN INSTR(:1, :2) ELSE LENGTH(:1) + 1 END"}},

      FormataRgInscricaoRoutine(),

      // Companies the user may see: those the stand-in holds.
      {"TALVO.PERMISSAO_EMPRESA",
       {"NUMBER"},
       "NUMBER",
       {"SELECT COUNT(*) FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1"}},
  };
  return routines;
}

#undef OUT_TAX
#undef IN_TAX

void RegisterSqlBodiedRoutines(sqlite3* db) { RegisterSqlRoutines(db, SqlBodiedRoutines()); }

}  // namespace standin
