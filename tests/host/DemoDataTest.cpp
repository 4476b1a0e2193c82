/*
 * Loads the demo data once into a fixture database and checks it with counting queries, each of
 * which counts the rows that break one rule, so zero is a pass. The rules cover the links between
 * tables, totals that agree with items and titles, the fixed cases the documents print, taxes at
 * their rates and each company's numbering. Every query here only reads, so the single load serves
 * all the tests in any order.
 */
#include "host/DemoData.h"

#include "standin/DbFixture.h"

#include <gtest/gtest.h>

namespace {

// The demo database as the demo-db command fills it, checked for the agreements documents rely on.
class DemoData : public testing::Test {
 protected:
  // The load runs once, before any test; the fixture lives on the heap until TearDownTestSuite
  // deletes it.
  static void SetUpTestSuite() {
    db = new standin::DbFixture;
    host::LoadDemo(db->Connection());
  }
  // Set to null after the delete so that the static never points at a freed fixture.
  static void TearDownTestSuite() {
    delete db;
    db = nullptr;
  }
  // Reads the query's value as a qint64; it is used both for counts and for a stored number such
  // as company 1's sequence.
  static qint64 Count(const char* sql) { return db->Value(QString::fromUtf8(sql)).toLongLong(); }
  static qint64 Count(const QString& sql) { return db->Value(sql).toLongLong(); }

  static standin::DbFixture* db;
};
standin::DbFixture* DemoData::db = nullptr;

// The names must strictly increase, so a duplicate name fails as well as one out of order; QString
// compares character by character, so "10" sorts before "9".
TEST_F(DemoData, ScriptsAreCompiledInInOrder) {
  const QList<host::Script> scripts = host::DemoScripts();
  ASSERT_FALSE(scripts.isEmpty());
  for (int i = 1; i < scripts.size(); ++i) EXPECT_LT(scripts[i - 1].name, scripts[i].name);
}

// Each query counts the rows whose reference finds no row. A null product is allowed on an item
// line, only invoices with a null ORIGEM must have an order, and a load's driver must be an
// employee who has an entity row.
TEST_F(DemoData, EveryReferenceResolves) {
  const char* orphans[] = {
      "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE NOT EXISTS "
      "(SELECT 1 FROM TALVO_FIN.CLIENTE c WHERE c.CODIGO_CLIENTE = n.CODIGO_CLIENTE)",
      // a standalone invoice has no order
      "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE n.ORIGEM IS NULL AND NOT EXISTS "
      "(SELECT 1 FROM TALVO_VEN.PEDIDO p WHERE p.SEQUENCIAL_PEDIDO = n.SEQUENCIAL_PEDIDO)",
      "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE NOT EXISTS "
      "(SELECT 1 FROM TALVO_VEN.TRANSPORTADORA t WHERE t.SEQUENCIAL_TRANSPORTADORA = n.SEQUENCIAL_TRANSPORTADORA)",
      "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE NOT EXISTS "
      "(SELECT 1 FROM TALVO_FIS.EMPRESA e WHERE e.CODIGO_EMPRESA = n.CODIGO_EMPRESA)",
      "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE NOT EXISTS "
      "(SELECT 1 FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA s WHERE s.CODIGO_EMPRESA = n.CODIGO_EMPRESA)",
      "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE NOT EXISTS "
      "(SELECT 1 FROM TALVO_MAT.NATUREZA_OPERACAO o WHERE o.CODIGO_NATUREZA_OPERACAO = n.CODIGO_NATUREZA_OPERACAO)",
      "SELECT COUNT(*) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO i WHERE i.SEQUENCIAL_PRODUTO IS NOT NULL AND NOT EXISTS "
      "(SELECT 1 FROM TALVO_VEN.PRODUTO p WHERE p.SEQUENCIAL_PRODUTO = i.SEQUENCIAL_PRODUTO)",
      "SELECT COUNT(*) FROM TALVO_VEN.PRODUTO p WHERE NOT EXISTS (SELECT 1 FROM TALVO_FIS.CLASSIFICACAO_FISCAL c "
      "WHERE c.ID_CLASSIFICACAO_FISCAL = p.ID_CLASSIFICACAO_FISCAL)",
      "SELECT COUNT(*) FROM TALVO_FIN.CLIENTE c WHERE NOT EXISTS "
      "(SELECT 1 FROM TALVO_MAT.ESTADO e WHERE e.UF = c.UF)",
      "SELECT COUNT(*) FROM TALVO_VEN.ROMANEIO r WHERE NOT EXISTS (SELECT 1 FROM TALVO_RH.FUNCIONARIO f "
      "JOIN TALVO_VEN.ENTIDADE e ON e.ID_ENTIDADE = f.ID_ENTIDADE WHERE f.CODIGO_FUNCIONARIO = r.CODIGO_MOTORISTA)",
      "SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER t WHERE NOT EXISTS "
      "(SELECT 1 FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER r WHERE r.SEQUENCIAL_TITULO_RECEBER = "
      "t.SEQUENCIAL_TITULO_RECEBER)",
  };
  // The query is printed on failure, naming the broken link.
  for (const char* sql : orphans) EXPECT_EQ(Count(sql), 0) << sql;
}

TEST_F(DemoData, TotalsAgreeWithTheItemsAndTitles) {
  // The total is the items plus freight and accessory expenses, less the discount, within 0.001:
  // items 100.00, freight 10.00, expenses 5.00 and a discount of 3.00 give 112.00.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE ABS(n.VALOR_TOTAL - (SELECT SUM(i.TOTAL_ITEM) "
                  "FROM TALVO_VEN.ITEM_SAIDA_PRODUTO i WHERE i.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA) "
                  "- n.FRETE - n.DESPESAS_ACESSORIAS + n.DESCONTO_VALOR) > 0.001"),
            0);
  // The receivable titles tied to an invoice through the relation table add up to its total,
  // within the same 0.001.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE ABS(n.VALOR_TOTAL - (SELECT SUM(t.VALOR) "
                  "FROM TALVO_FIN.TITULO_RECEBER t JOIN TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER r "
                  "ON r.SEQUENCIAL_TITULO_RECEBER = t.SEQUENCIAL_TITULO_RECEBER "
                  "WHERE r.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA)) > 0.001"),
            0);
  // Every invoice with a null ORIGEM has at least one outgoing tax row.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n WHERE n.ORIGEM IS NULL AND NOT EXISTS (SELECT 1 FROM "
                  "TALVO_FIS.TRIBUTACAO_SAIDA t WHERE t.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA)"),
            0);
  // Totals are positive and the gross weight is strictly above the net, so an equal pair fails.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE VALOR_TOTAL <= 0 OR PESO_BRUTO <= PESO_LIQUIDO"), 0);
}

TEST_F(DemoData, TheCasesTheDocumentsShow) {
  // a printed invoice whose titles carry its number, the outgoing ones of company 1 waiting for a number
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND NOTA_SAIDA = 1234"), 1);
  // The title's number starts with the invoice number and a dash, matched as a LIKE prefix.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO LIKE '1234-%'"), 1);
  // Four invoices that are not yet printed hold no number.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO <> 'I' AND NOTA_SAIDA IS NULL"), 4);
  // no document waiting to be printed holds a number its company has not issued yet
  for (const char* tabela : {"TALVO_MAT.NOTA_SAIDA x", "TALVO_MAT.NOTA_ENTRADA x"})
    EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM %1 JOIN TALVO_MAT.NOTA_SAIDA_SEQUENCIA s ON s.CODIGO_EMPRESA = "
                            "x.CODIGO_EMPRESA WHERE x.SITUACAO <> 'I' AND x.%2 > s.SEQUENCIA_NOTA")
                        .arg(tabela, QString(tabela).contains("ENTRADA") ? "NOTA_ENTRADA" : "NOTA_SAIDA")),
              0)
        << tabela;
  // every return refers to invoices printed under their number, whatever is printed first
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA r JOIN TALVO_MAT.NOTA_SAIDA n ON "
                  "n.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA WHERE n.SITUACAO <> 'I' OR n.NOTA_SAIDA IS NULL"),
            0);
  // With 1234 printed, the sequence of 1237 must equal the highest number company 1's documents
  // hold, as the last test demands, and no waiting document may hold a number above it.
  EXPECT_EQ(Count("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), 1237);
  // more item lines than an outgoing form holds
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 1005"), 25);
  // five installments, of which the forms print four
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 1004"),
            5);
  // each kind of customer
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT TIPO_PESSOA) FROM TALVO_FIN.CLIENTE"), 3);
  // Exactly one customer has SUFRAMA validation on and a SUFRAMA number.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_FIN.CLIENTE WHERE VALIDA_SUFRAMA <> 0 AND SUFRAMA IS NOT NULL"), 1);
  // prices of the tax price list above the billed price
  EXPECT_GT(Count("SELECT COUNT(*) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO i JOIN TALVO_VEN.ITEM_PRECO p ON "
                  "p.SEQUENCIAL_PRODUTO = i.SEQUENCIAL_PRODUTO AND p.SEQUENCIAL_TABELA_PRECO = "
                  "(SELECT TABELA_PAUTA FROM TALVO.CONFIG_TALVO) WHERE i.SEQUENCIAL_NOTA_SAIDA = 1001 "
                  "AND p.PRECO > i.VALOR_UNITARIO"),
            0);
  // A single configuration row, so the scalar subquery on TABELA_PAUTA above reads one price list.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO.CONFIG_TALVO"), 1);
}

// Each tax is its base at its rate, to the cent, as the application's database divides: exactly.
TEST_F(DemoData, EveryTaxIsItsBaseAtItsRate) {
  // A tax may be off by half a cent, plus 1e-9 for floating error: a base of 1000.00 at 18 gives
  // 180.00, so 180.004 passes and 180.006 fails. Below, a returned item is matched to the first
  // line of its product on the invoice and weighs that line's net weight in proportion: 12.000 for
  // 6 units makes 4.000 for 2.
  for (const char* sql : {
           "SELECT COUNT(*) FROM TALVO_FIS.TRIBUTACAO_SAIDA "
           "WHERE ABS(IMPOSTO_DEBITADO - BASE_CALCULO * ALIQUOTA / 100.0) > 0.005 + 1e-9",
           "SELECT COUNT(*) FROM TALVO_MAT.TRIBUTACAO_ENTRADA "
           "WHERE ABS(IMPOSTO_CREDITADO - BASE_CALCULO * ALIQUOTA / 100.0) > 0.005 + 1e-9",
       })
    EXPECT_EQ(Count(sql), 0) << sql;
  // A returned item weighs what its boxes weighed when they left.
  EXPECT_EQ(
      Count("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM d "
            "JOIN TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA n ON n.ID_DEVOLUCAO_CLIENTE_NOTA = d.ID_DEVOLUCAO_CLIENTE_NOTA "
            "JOIN TALVO_VEN.ITEM_SAIDA_PRODUTO i ON i.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA "
            "AND i.SEQUENCIAL_PRODUTO = d.SEQUENCIAL_PRODUTO AND i.SEQUENCIAL_ITEM_SAIDA_PRODUTO = "
            "(SELECT MIN(f.SEQUENCIAL_ITEM_SAIDA_PRODUTO) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO f "
            "WHERE f.SEQUENCIAL_NOTA_SAIDA = i.SEQUENCIAL_NOTA_SAIDA AND f.SEQUENCIAL_PRODUTO = "
            "i.SEQUENCIAL_PRODUTO) "
            "WHERE ABS(d.PESO - i.PESO_LIQUIDO * d.QUANTIDADE / i.QUANTIDADE) > 0.005 + 1e-9"),
      0);
}

// A company's outgoing and entry invoices share its numbering: no number twice, and its sequence stands
// at the highest number its documents hold, so the next one drawn is free.
TEST_F(DemoData, EachCompanysDocumentsHoldDistinctNumbersUpToItsSequence) {
  // The numbers of each company's outgoing and entry invoices, with nulls left out, in one list
  // that the three checks below share.
  const char* numeros =
      "SELECT CODIGO_EMPRESA empresa, NOTA_SAIDA numero FROM TALVO_MAT.NOTA_SAIDA WHERE NOTA_SAIDA IS NOT NULL "
      "UNION ALL SELECT CODIGO_EMPRESA, NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA IS NOT NULL";
  // Any company and number that appears more than once is counted, so one number on both an
  // outgoing and an entry invoice fails.
  EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM (SELECT empresa, numero FROM (%1) GROUP BY empresa, numero "
                          "HAVING COUNT(*) > 1)")
                      .arg(numeros)),
            0);
  // The sequence must equal the highest number. NVL to -1 lets a null sequence with no numbered
  // documents pass, while a null sequence beside numbers fails.
  EXPECT_EQ(Count(QString("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA s WHERE NVL(s.SEQUENCIA_NOTA, -1) <> "
                          "NVL((SELECT MAX(numero) FROM (%1) WHERE empresa = s.CODIGO_EMPRESA), -1)")
                      .arg(numeros)),
            0);
  // The previous check visits only companies in the sequence table; this one catches a company
  // with numbered documents and no sequence row.
  EXPECT_EQ(Count(QString("SELECT COUNT(DISTINCT empresa) FROM (%1) WHERE empresa NOT IN "
                          "(SELECT CODIGO_EMPRESA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA)")
                      .arg(numeros)),
            0)
      << "every company with documents has a sequence";
  // A printed return holds the number of its entry invoice.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE d JOIN TALVO_MAT.NOTA_ENTRADA e ON "
                  "e.SEQUENCIAL_NOTA_ENTRADA = d.SEQUENCIAL_NOTA_ENTRADA "
                  "WHERE d.NUMERO_NOTA_ENTRADA IS NOT NULL AND d.NUMERO_NOTA_ENTRADA <> e.NOTA_ENTRADA"),
            0);
}

}  // namespace
