// The standalone-invoice exports called by the reference host on its demo database, through the host's
// standalone-invoice form.
#include "tests/print/common/DemoHost.h"

namespace {

class StandaloneEndToEnd : public DemoHost {
 protected:
  Saida Imprime(const QString& exportacao, const QString& chaves, const QString& celulas = "cells.txt") {
    return Executa({"print", exportacao, "--db", Banco(), "--keys", chaves, "--cells", Celulas(celulas)});
  }
};

TEST_F(StandaloneEndToEnd, SorvaneTossinPrintsTheDemoInvoicesAndWritesThemBack) {
  const Saida saida = Imprime("ex_impressao_nota_avulsa_sorvane_tossin", "2001,2002");
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  QStringList numeros = Textos("cells.txt", 3, 120);
  numeros.sort();
  EXPECT_EQ(numeros, (QStringList{"001301", "001302"}));
  EXPECT_EQ(Textos("cells.txt", 55, 5).value(0), "MERCADORIA PRODUZIDA POR Frigorífico Vale do Tal");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2002) AND SITUACAO = 'I'"),
            "2");
  EXPECT_EQ(Sql("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 20012"), "1301-2");
  EXPECT_EQ(Sql("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), "1302");
}

TEST_F(StandaloneEndToEnd, AnInvoiceOverTheItemLimitIsRefused) {
  const Saida saida = Imprime("ex_impressao_nota_avulsa_sorvane_tossin", "2003");
  EXPECT_EQ(saida.codigo, 3) << saida.err.toStdString();
  EXPECT_TRUE(saida.err.contains("A nota possui mais itens que o permitido!")) << saida.err.toStdString();
  EXPECT_EQ(Sql("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 2003"), "N");
}

}  // namespace
