// The return-invoice export called by the reference host on its demo database, as the application calls it.
#include "tests/print/common/DemoHost.h"

namespace {

class ReturnEndToEnd : public DemoHost {
 protected:
  QString Celulas() const { return DemoHost::Celulas("cells.txt"); }

  Saida Imprime(const QString& chaves, const QStringList& extra = {}) {
    return Executa(QStringList{"print", "ex_impressao_nota_devolucao_sorvane_tossin", "--db", Banco(), "--keys",
                               chaves, "--cells", Celulas()} +
                   extra);
  }
  // The texts at a line and column, page by page.
  QStringList Textos(int linha, int coluna) { return DemoHost::Textos("cells.txt", linha, coluna); }
};

TEST_F(ReturnEndToEnd, NewPrintedAndCancelledReturnsPrintAndOnlyTheNewOneIsWritten) {
  const Saida saida = Imprime("801,802,803");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  QStringList numeros = Textos(3, 120);
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"000586", "001229", "001233"}));
  EXPECT_EQ(Sql("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                "WHERE ID_DEVOLUCAO_CLIENTE = 801"),
            "I/1229");
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 803"), "C");
  // The outgoing invoices numbered after the entry invoice keep the company's last number.
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1237");
  EXPECT_TRUE(Textos(24, 16).contains("DESCONTO PROMOCIONAL.....:  5.00%"));
  EXPECT_TRUE(Textos(24, 122).contains("     12,50"));
}

TEST_F(ReturnEndToEnd, RuralPropertyOfTheFormPrintsItsAddressAsStored) {
  const Saida saida = Imprime("801", {"--form", "IdPropriedadeRural=1"});
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_EQ(Textos(13, 5), QStringList{QString::fromUtf8("Estrada do Sítio D'Ávila, km 12")});
}

TEST_F(ReturnEndToEnd, ReturnBeyondTheItemAreaIsRefused) {
  ASSERT_EQ(Executa({"sql", "--db", Banco(),
                     "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                     "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                     "SELECT 90000 + i, 8011, 105, 1 FROM n"})
                .codigo,
            0);
  const Saida saida = Imprime("801");
  EXPECT_EQ(saida.codigo, 3);
  EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << saida.err.toStdString();
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 801"), "A");
}

TEST_F(ReturnEndToEnd, UnknownFormMemberIsAUsageError) {
  const Saida saida = Imprime("801", {"--form", "Q_Devolucao=1"});
  EXPECT_NE(saida.codigo, 0);
  EXPECT_TRUE(saida.err.contains("TF_Devolucao_Nota_Saida")) << saida.err.toStdString();
}

}  // namespace
