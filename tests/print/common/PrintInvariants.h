#pragma once
// What must hold of company 1's documents whenever a print stops, and the state two prints' ends are
// compared by; over any connection, through a query in the application's dialect.
#include <QStringList>
#include <QVariant>

#include <functional>

// The first column of the first row of a query.
using ValorDe = std::function<QVariant(const QString& sql)>;
// The first column of every row of a query, as text, in the order of its rows.
using ColunaDe = std::function<QStringList(const QString& sql)>;

// Each fault found, in words.
inline QStringList FalhasDoEstado(const ValorDe& valor) {
  const auto conta = [&](const char* sql) { return valor(sql).toInt(); };
  const QString numeros =
      "WITH numeros(numero) AS ("
      " SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND NOTA_SAIDA IS NOT NULL"
      " UNION ALL SELECT d.NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE d"
      "   JOIN TALVO_MAT.NOTA_ENTRADA e ON e.SEQUENCIAL_NOTA_ENTRADA = d.SEQUENCIAL_NOTA_ENTRADA"
      "  WHERE e.CODIGO_EMPRESA = 1 AND d.NUMERO_NOTA_ENTRADA IS NOT NULL) ";
  QStringList falhas;
  if (valor(numeros + "SELECT COUNT(*) - COUNT(DISTINCT numero) FROM numeros").toInt() != 0)
    falhas << "a number held by two documents";
  const int maior = valor(numeros + "SELECT MAX(numero) FROM numeros").toInt();
  const int sequencia = conta("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  if (sequencia != maior)
    falhas << QString("the sequence stands at %1, the highest number held is %2").arg(sequencia).arg(maior);
  if (conta("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND NOTA_SAIDA IS NULL") +
          conta("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE SITUACAO = 'I' AND NUMERO_NOTA_ENTRADA IS "
                "NULL") !=
      0)
    falhas << "a printed document without a number";
  if (conta("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n"
            "  JOIN TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA"
            "  JOIN TALVO_FIN.TITULO_RECEBER t ON t.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER"
            " WHERE n.SITUACAO = 'I' AND t.NUMERO_TITULO NOT LIKE n.NOTA_SAIDA || '-%'") != 0)
    falhas << "a title without the number of its printed invoice";
  if (conta("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n JOIN TALVO_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = "
            "n.SEQUENCIAL_PEDIDO"
            " WHERE n.SITUACAO = 'I' AND p.DATA_IMPRESSAO_NOTA IS NULL") != 0)
    falhas << "a printed invoice whose order has no print date";
  if (conta("SELECT COUNT(*) FROM (SELECT CODIGO_BANCO, ID_ESPECIE_COBRANCA, NUMERO_TITULO_BANCO"
            "  FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO_BANCO IS NOT NULL"
            " GROUP BY CODIGO_BANCO, ID_ESPECIE_COBRANCA, NUMERO_TITULO_BANCO HAVING COUNT(*) > 1) d") != 0)
    falhas << "a bank number held by two titles of one bank and billing type";
  return falhas;
}

// The documents' numbers and states, the sequence and the bank numbers, to compare two prints' ends.
inline QString EstadoDosDocumentos(const ColunaDe& coluna) {
  return coluna(
             "SELECT SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || NVL(TO_CHAR(NOTA_SAIDA), '-') "
             "FROM TALVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA")
             .join(' ') +
         " / " +
         coluna(
             "SELECT ID_DEVOLUCAO_CLIENTE || ':' || SITUACAO || NVL(TO_CHAR(NUMERO_NOTA_ENTRADA), '-') "
             "FROM TALVO_VEN.DEVOLUCAO_CLIENTE ORDER BY ID_DEVOLUCAO_CLIENTE")
             .join(' ') +
         " / " + coluna("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA ORDER BY CODIGO_EMPRESA").join(' ') +
         " / " +
         coluna(
             "SELECT SEQUENCIAL_TITULO_RECEBER || ':' || NVL(TO_CHAR(NUMERO_TITULO_BANCO), '-') "
             "FROM TALVO_FIN.TITULO_RECEBER ORDER BY SEQUENCIAL_TITULO_RECEBER")
             .join(' ');
}
