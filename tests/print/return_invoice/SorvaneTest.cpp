// Edition sorvane's own return form, for companies other than 4 and 5: its page whole, the referenced
// invoices' cap and the item limit.
#include "ReturnFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rtl/Exceptions.h"
#include "print/return_invoice/Sorvane.h"

#include <gtest/gtest.h>

namespace {

using rdprint::Expandido;

class Sorvane : public ::testing::Test {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  void Imprime(int id) {
    f.ListaEm(id);
    f.Seleciona({id});
    f.Imprime(talvo::ImprimeNotaDevolucaoSorvane);
  }
  ReturnFixture f;
};

// The entry invoice's observations of 150 characters take two lines after a blank one.
TEST_F(Sorvane, WholePageOfAReturn) {
  const QString observacoes = QString("OBSERVACAO ").repeated(14).left(150);
  // The repeated text holds no quote, so passing it through arg keeps the SQL literal well formed.
  // Entry invoice 301 is the one whose observations this expected page prints under return 1.
  Executa(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 301")
              .arg(observacoes));
  // The helper runs ListaEm, then Seleciona, then Imprime with the one id, so the print goes
  // through ImprimeNotaDevolucaoSorvane and not through the default routine.
  Imprime(1);
  // This is a fatal check, so a second page stops the test before Pagina is read.
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(SemHora(f.Pagina()), Ordenada({
                                     Celula(6, 116, "XX"),
                                     Celula(4, 117, "000123", Expandido),
                                     Celula(12, 1, "DEVOLUCAO DE VENDA", rdprint::Comp17),
                                     Celula(12, 51, "2201"),
                                     Celula(16, 1, "77 - ACOUGUE BOM CORTE"),
                                     Celula(16, 96, "12.345.678/0001-95"),
                                     Celula(16, 140, "10/12/2026"),
                                     Celula(19, 1, "RUA A 10"),
                                     Celula(19, 83, "CENTRO"),
                                     Celula(19, 112, "01000-000"),
                                     Celula(19, 140, "11/12/2026"),
                                     Celula(21, 1, "SAO PAULO"),
                                     Celula(21, 61, "3333-4444"),
                                     Celula(21, 89, "SP"),
                                     Celula(21, 96, "111222333"),
                                     Celula(21, 140, "hh:mm:ss"),
                                     Celula(33, 1, "   1001"),
                                     Celula(33, 11, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
                                     Celula(33, 60, "    005"),
                                     Celula(33, 76, "000"),
                                     Celula(33, 84, "KG"),
                                     Celula(33, 97, " 10,500"),
                                     Celula(33, 113, "      2,00"),
                                     Celula(33, 135, "     21,00"),
                                     Celula(33, 148, "12,0"),
                                     Celula(34, 1, "   1002"),
                                     Celula(34, 11, "CAIXA DE PAPELAO"),
                                     Celula(34, 60, "  012,5"),
                                     Celula(34, 76, "000"),
                                     Celula(34, 84, "UNI"),
                                     Celula(34, 97, "   ,000"),
                                     Celula(34, 113, "      3,00"),
                                     Celula(34, 135, "     37,50"),
                                     Celula(34, 148, "12,0"),
                                     Celula(36, 11, observacoes.left(141)),
                                     Celula(37, 11, observacoes.mid(141)),
                                     Celula(56, 19, "58,50"),
                                     Celula(56, 50, "7,02"),
                                     Celula(56, 85, "0,00"),
                                     Celula(56, 115, "0,00"),
                                     Celula(56, 145, "58,50"),
                                     Celula(59, 19, "2,00"),
                                     Celula(59, 54, "0,00"),
                                     Celula(59, 85, "0,00"),
                                     Celula(59, 115, "0,00"),
                                     Celula(59, 145, "60,50"),
                                     Celula(63, 2, "TRANSPORTES FRIO LTDA"),
                                     Celula(63, 95, "1"),
                                     Celula(63, 100, "ABC1234", rdprint::Comp12),
                                     Celula(63, 126, "07.123.456/0001-80"),
                                     Celula(65, 2, "AV C 5"),
                                     Celula(65, 90, "CAMPINAS"),
                                     Celula(65, 120, "SP"),
                                     Celula(65, 126, "999888"),
                                     Celula(68, 11, "17,5"),
                                     Celula(68, 20, "CAIXAS"),
                                     Celula(68, 120, "1.234,500"),
                                     Celula(68, 146, "   10,500"),
                                     Celula(72, 2, "ENTRADA DEVOLUCAO REFERENTE A:"),
                                     Celula(73, 2, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
                                 }));
  // Printing moves return 1 to situation I.
  EXPECT_EQ(f.Valor("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 1").toString(), "I");
}

// This reuses Sorvane's helpers and fixture, with the number of referenced invoices as the
// parameter.
class SorvaneReferencias : public Sorvane, public ::testing::WithParamInterface<int> {};

// Six referenced invoices fill lines 73 to 78; a seventh is left out.
TEST_P(SorvaneReferencias, UpToSixReferencedInvoices) {
  const int referencias = GetParam();
  // The loop starts at 1, so it adds referencias - 1 outgoing invoices (211 onward, numbered 901
  // onward) linked to return 1. Together with the invoice 900 return 1 already has, that makes 6
  // or 7 in total.
  for (int i = 1; i < referencias; ++i)
    Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
                    "CODIGO_CLIENTE) VALUES (%1, %2, 1, 10);"
                    "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (%3, 1, %1)")
                .arg(210 + i)
                .arg(900 + i)
                .arg(110 + i));
  Imprime(1);
  QStringList impressas;
  for (int linha = 73; linha <= 86; ++linha)
    if (!f.Texto(linha, 2).isEmpty()) impressas << QString::number(linha) + " " + f.Texto(linha, 2).left(17);
  QStringList esperadas;
  for (int linha = 73; linha <= 78; ++linha) esperadas << QString::number(linha) + " NOTA FISCAL Nro. ";
  EXPECT_EQ(impressas, esperadas);
}

// The cases are 6, exactly at the cap, and 7, one over it. Both must print the same six lines.
INSTANTIATE_TEST_SUITE_P(SeisESete, SorvaneReferencias, ::testing::Values(6, 7));

// Twenty rows fill lines 33 to 52; a twenty-first is refused after the page is laid out.
TEST_F(Sorvane, TwentyItemRowsPrintAndTheTwentyFirstIsRefused) {
  // This gives return 6, the id printed next, twenty item rows.
  f.DevolucaoComItens(20);
  Imprime(6);
  EXPECT_EQ(f.Texto(52, 1), "   1001");
  EXPECT_TRUE(f.Texto(53, 1).isEmpty());

  // The first run's documents are discarded so that nothing from it is counted in the checks that
  // follow.
  f.sink.documents.clear();
  // Resetting the situation to A makes return 6 printable again. Item 699 on its invoice link 61
  // brings the count to twenty-one.
  Executa(
      "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 6;"
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (699, 61, 101, 1)");
  // The over-limit print aborts after the message is shown.
  EXPECT_THROW(Imprime(6), rtl::EAbort);
  EXPECT_TRUE(f.Mostrou("A nota possui mais itens que o permitido!"));
  // The refused print writes nothing back, so the situation stays A.
  EXPECT_EQ(f.Valor("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 6").toString(), "A");
}

}  // namespace
