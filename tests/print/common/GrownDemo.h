#pragma once
// The demo grown by copies of one of its documents, in the application's dialect over any connection: every
// table's rows of the document copied whole, once per copy, then given the copy's keys. Copy k of a document
// keyed K under base B is keyed B + k; a row keyed K * by + i under it becomes (B + k) * by + i.
#include "platform/db/Connection.h"

#include <QMap>
#include <QString>

struct LinhasCopiadas {
  QString tabela;
  QString onde;                  // the rows copied (the row is `t`)
  QMap<QString, QString> novos;  // a column's value in the copy (the copy's number is `c.k`); others keep theirs
};

// The copy's key of a row keyed under the document `chave` by `por`: `coluna` of the row is chave * por + i.
inline QString SobACopia(const QString& coluna, int base, int por) {
  return QStringLiteral("(%1 + c.k) * %2 + t.%3 - TRUNC(t.%3 / %2) * %2").arg(base).arg(por).arg(coluna);
}
inline QString ChaveDaCopia(int base) { return QStringLiteral("%1 + c.k").arg(base); }

// Inserts `copias` copies of the rows of each of `linhas`.
inline void Copia(db::Connection& conexao, const QList<LinhasCopiadas>& linhas, int copias) {
  const db::Binder nenhum = [](const QString&) { return QVariant(); };
  const QString numeros = QStringLiteral(
                              "(WITH RECURSIVE n(k) AS (SELECT 1 FROM DUAL UNION ALL SELECT k + 1 FROM n WHERE k < "
                              "%1) SELECT k FROM n) c")
                              .arg(copias);
  for (const LinhasCopiadas& l : linhas) {
    const QStringList colunas = conexao.Run("SELECT * FROM " + l.tabela + " WHERE 1 = 0", nenhum).names;
    QStringList valores;
    for (const QString& coluna : colunas) valores << l.novos.value(coluna, "t." + coluna);
    conexao.Run(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 t, %4 WHERE %5")
                    .arg(l.tabela, colunas.join(", "), valores.join(", "), numeros, l.onde),
                nenhum);
  }
}

// The outgoing invoice 1001 with its order 3001, items, taxes, stock movements and titles.
inline QList<LinhasCopiadas> NotaDeSaida1001(int base, int basePedido) {
  const QString nota = ChaveDaCopia(base), pedido = ChaveDaCopia(basePedido);
  return {
      {"TALVO_MAT.NOTA_SAIDA",
       "t.SEQUENCIAL_NOTA_SAIDA = 1001",
       {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"SEQUENCIAL_PEDIDO", pedido}}},
      {"TALVO_VEN.PEDIDO", "t.SEQUENCIAL_PEDIDO = 3001", {{"SEQUENCIAL_PEDIDO", pedido}, {"NUMERO_PEDIDO", nota}}},
      {"TALVO_VEN.ITEM_SAIDA_PRODUTO",
       "t.SEQUENCIAL_NOTA_SAIDA = 1001",
       {{"SEQUENCIAL_ITEM_SAIDA_PRODUTO", SobACopia("SEQUENCIAL_ITEM_SAIDA_PRODUTO", base, 100)},
        {"SEQUENCIAL_NOTA_SAIDA", nota}}},
      {"TALVO_VEN.ITEM_PEDIDO",
       "t.SEQUENCIAL_PEDIDO = 3001",
       {{"SEQUENCIAL_ITEM_PEDIDO", SobACopia("SEQUENCIAL_ITEM_PEDIDO", basePedido, 100)},
        {"SEQUENCIAL_PEDIDO", pedido}}},
      {"TALVO_VEN.CONTA_CORRENTE_PRODUTO",
       "t.SEQUENCIAL_NOTA_SAIDA = 1001",
       {{"SEQUENCIAL_CONTA_CORRENTE", SobACopia("SEQUENCIAL_CONTA_CORRENTE", base, 100)},
        {"SEQUENCIAL_NOTA_SAIDA", nota}}},
      {"TALVO_FIS.TRIBUTACAO_SAIDA", "t.SEQUENCIAL_NOTA_SAIDA = 1001", {{"SEQUENCIAL_NOTA_SAIDA", nota}}},
      {"TALVO_FIN.TITULO_RECEBER",
       "TRUNC(t.SEQUENCIAL_TITULO_RECEBER / 10) = 1001",
       {{"SEQUENCIAL_TITULO_RECEBER", SobACopia("SEQUENCIAL_TITULO_RECEBER", base, 10)},
        {"NUMERO_TITULO", "TO_CHAR(" + nota + ") || SUBSTR(t.NUMERO_TITULO, INSTR(t.NUMERO_TITULO, '-'))"}}},
      {"TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER",
       "t.SEQUENCIAL_NOTA_SAIDA = 1001",
       {{"SEQUENCIAL_TITULO_RECEBER", SobACopia("SEQUENCIAL_TITULO_RECEBER", base, 10)},
        {"SEQUENCIAL_PEDIDO", pedido},
        {"SEQUENCIAL_NOTA_SAIDA", nota}}},
  };
}

// The standalone invoice 2001 with its items, taxes and titles, without a number: its print draws one.
inline QList<LinhasCopiadas> NotaAvulsa2001(int base) {
  const QString nota = ChaveDaCopia(base);
  return {
      {"TALVO_MAT.NOTA_SAIDA",
       "t.SEQUENCIAL_NOTA_SAIDA = 2001",
       {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"NOTA_SAIDA", "NULL"}}},
      {"TALVO_VEN.ITEM_SAIDA_PRODUTO",
       "t.SEQUENCIAL_NOTA_SAIDA = 2001",
       {{"SEQUENCIAL_ITEM_SAIDA_PRODUTO", SobACopia("SEQUENCIAL_ITEM_SAIDA_PRODUTO", base, 100)},
        {"SEQUENCIAL_NOTA_SAIDA", nota}}},
      {"TALVO_FIS.TRIBUTACAO_SAIDA", "t.SEQUENCIAL_NOTA_SAIDA = 2001", {{"SEQUENCIAL_NOTA_SAIDA", nota}}},
      {"TALVO_FIN.TITULO_RECEBER",
       "TRUNC(t.SEQUENCIAL_TITULO_RECEBER / 10) = 2001",
       {{"SEQUENCIAL_TITULO_RECEBER", SobACopia("SEQUENCIAL_TITULO_RECEBER", base, 10)},
        {"SEQUENCIAL_NOTA_SAIDA", nota}}},
      {"TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER",
       "t.SEQUENCIAL_NOTA_SAIDA = 2001",
       {{"SEQUENCIAL_TITULO_RECEBER", SobACopia("SEQUENCIAL_TITULO_RECEBER", base, 10)},
        {"SEQUENCIAL_NOTA_SAIDA", nota}}},
  };
}

// The return 801 with its entry invoice 4001, the invoice it refers to, its items, their lots and the entry's
// taxes. The items keep their keys, moved up by `porItem` a copy.
inline QList<LinhasCopiadas> Devolucao801(int base, int baseEntrada, int porItem) {
  const QString devolucao = ChaveDaCopia(base), entrada = ChaveDaCopia(baseEntrada);
  const QString item = QStringLiteral("t.ID_DEVOLUCAO_CLIENTE_ITEM + c.k * %1").arg(porItem);
  return {
      {"TALVO_MAT.NOTA_ENTRADA", "t.SEQUENCIAL_NOTA_ENTRADA = 4001", {{"SEQUENCIAL_NOTA_ENTRADA", entrada}}},
      {"TALVO_MAT.TRIBUTACAO_ENTRADA", "t.SEQUENCIAL_NOTA_ENTRADA = 4001", {{"SEQUENCIAL_NOTA_ENTRADA", entrada}}},
      {"TALVO_VEN.DEVOLUCAO_CLIENTE",
       "t.ID_DEVOLUCAO_CLIENTE = 801",
       {{"ID_DEVOLUCAO_CLIENTE", devolucao}, {"SEQUENCIAL_NOTA_ENTRADA", entrada}}},
      {"TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA",
       "t.ID_DEVOLUCAO_CLIENTE = 801",
       {{"ID_DEVOLUCAO_CLIENTE_NOTA", SobACopia("ID_DEVOLUCAO_CLIENTE_NOTA", base, 10)},
        {"ID_DEVOLUCAO_CLIENTE", devolucao}}},
      {"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM",
       "t.ID_DEVOLUCAO_CLIENTE_NOTA IN (SELECT ID_DEVOLUCAO_CLIENTE_NOTA FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA"
       " WHERE ID_DEVOLUCAO_CLIENTE = 801)",
       {{"ID_DEVOLUCAO_CLIENTE_ITEM", item},
        {"ID_DEVOLUCAO_CLIENTE_NOTA", SobACopia("ID_DEVOLUCAO_CLIENTE_NOTA", base, 10)}}},
      {"TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE",
       "t.ID_DEVOLUCAO_CLIENTE_ITEM IN (SELECT i.ID_DEVOLUCAO_CLIENTE_ITEM FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM i"
       " JOIN TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA n ON n.ID_DEVOLUCAO_CLIENTE_NOTA = i.ID_DEVOLUCAO_CLIENTE_NOTA"
       " WHERE n.ID_DEVOLUCAO_CLIENTE = 801)",
       {{"ID_DEVOLUCAO_CLIENTE_ITEM", item}}},
  };
}
