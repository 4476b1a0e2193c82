// The company-3 layout: goods and services in their own areas, carried over continued pages.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

namespace {

class Quindar : public StandaloneFixture {
 protected:
  Quindar() { Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO"); }
  void Imprime() {
    Seleciona({101});
    talvo::ImprimeNotaAvulsaQuindar(&form, form.RDprint);
  }
  // `quantos` items of one kind worth `valor` each, numbered from `primeiro`.
  void Itens(const char* tipo, int quantos, double valor, int primeiro = 1, int tamanho = 10, double irrf = 0) {
    Run(QString(
            "WITH RECURSIVE n(i) AS (SELECT %2 UNION ALL SELECT i + 1 FROM n WHERE i < %2 + %3 - 1) "
            "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, "
            "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, IRRF) "
            "SELECT i, 101, '%1', substr('%6' || i || replace(hex(zeroblob(%5)), '0', 'X'), 1, %5), 'UN', 1, %4, %4, "
            "%7 FROM n")
            .arg(tipo)
            .arg(primeiro)
            .arg(quantos)
            .arg(valor)
            .arg(tamanho)
            .arg(tipo)
            .arg(irrf));
  }
};

TEST_F(Quindar, AnEleventhGoodsRowCarriesTheTotalOfTenToTheNextPage) {
  Itens("P", 11, 100);
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Linhas(0, 16), (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
  EXPECT_EQ(Texto(40, 28, 0), "A TRANSPORTAR....    1.000,00");
  EXPECT_EQ(Texto(69, 71, 0), "004567");
  EXPECT_EQ(Texto(47, 2, 0), "**********");
  EXPECT_EQ(Texto(42, 70, 0), "") << "no services";
  EXPECT_EQ(Texto(5, 100, 1), "004567") << "the header again";
  EXPECT_FALSE(Texto(19, 114, 1).isEmpty()) << "with the server's time";
  EXPECT_EQ(Texto(26, 8, 1), "DE TRANSPORTE ..... 1.000,00");
  EXPECT_EQ(Texto(27, 16, 1), "P11XXXXXXX");
  EXPECT_EQ(Texto(26, 59, 1), "") << "the bills only on the first page";
  EXPECT_EQ(Texto(66, 141, 1), "100,00");
  EXPECT_EQ(Texto(66, 141, 0), "") << "totals only on the last page";
}

TEST_F(Quindar, SevenServicesFiveOnThePageTheRestCarriedOn) {
  Itens("S", 7, 10);
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Linhas(0, 20, 50), (std::vector<int>{52, 53, 54, 55, 56}));
  EXPECT_EQ(Texto(57, 28, 0), "A TRANSPORTAR....    50,00");
  EXPECT_EQ(Texto(42, 70, 0), "******");
  EXPECT_EQ(Texto(52, 2, 1), "DE TRANSPORTE ..... 50,00");
  EXPECT_EQ(Linhas(1, 20), (std::vector<int>{53, 54}));
  EXPECT_EQ(Texto(62, 144, 1), "     70,00");
}

TEST_F(Quindar, WithheldIncomeTaxOnceUnderEachServiceWithTheRunningTotal) {
  Itens("S", 2, 1000, 1, 10, 1);
  Itens("S", 1, 1000, 3, 170, 1);  // a description of three lines, printed over two passes
  Imprime();
  EXPECT_EQ(Texto(53, 8), "Imposto de Renda Retido na Fonte 1% : 10,00");
  EXPECT_EQ(Texto(55, 8), "Imposto de Renda Retido na Fonte 1% : 20,00");
  // The long one: three lines, then its tax line once, with its amount counted once.
  EXPECT_EQ(Linhas(0, 20), (std::vector<int>{52, 54, 56, 57, 58}));
  EXPECT_EQ(Texto(59, 8), "Imposto de Renda Retido na Fonte 1% : 30,00");
  EXPECT_EQ(Linhas(0, 8).size(), 6u) << "three quantities and three tax lines";
}

TEST_F(Quindar, TheLastGoodsRowHeldForManyServicesStillPrints) {
  Itens("P", 1, 100);
  Itens("S", 13, 10, 100);
  Imprime();
  EXPECT_EQ(Texto(30, 16, 0), "P1XXXXXXXX");
  int servicos = 0;
  for (std::size_t p = 0; p < Paginas(); ++p) {
    for (int linha : Linhas(p, 20, 50)) {
      EXPECT_LE(linha, 57) << "page " << p;
      ++servicos;
    }
  }
  EXPECT_EQ(servicos, 13);
  EXPECT_EQ(Situacao(101), "I");
}

TEST_F(Quindar, GoodsNeverRunIntoTheBoxesBelowTheirArea) {
  Itens("P", 25, 10, 1, 100);  // three lines each
  Imprime();
  for (std::size_t p = 0; p < Paginas(); ++p)
    for (int linha : Linhas(p, 16)) EXPECT_LE(linha, 40) << "page " << p;
  int linhas = 0;
  for (std::size_t p = 0; p < Paginas(); ++p) linhas += int(Linhas(p, 16).size());
  EXPECT_EQ(linhas, 75) << "no piece of a description is lost";
}

TEST_F(Quindar, ServiceTotalsAndIss) {
  Itens("S", 2, 500);
  Run("UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ISS = 5 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 2;"
      "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "IMPOSTO_DEBITADO) VALUES (101, 11, 1, 50)");
  Imprime();
  EXPECT_EQ(Texto(56, 144), "       5,0");
  EXPECT_EQ(Texto(59, 144), "     50,00");
  EXPECT_EQ(Texto(62, 144), "  1.000,00");
}

TEST_F(Quindar, MoreThanTwentyObservationLinesAreRefused) {
  Itens("P", 1, 100);
  Run("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "UPDATE TALVO_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1;"
      "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = 10101, CODIGO_SITUACAO_TRIBUTARIA = '000';"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 7) "
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) SELECT 1, 2, 1, '000', i || substr(replace(hex(zeroblob(300)), '0', "
      "'O'), "
      "1, 300) FROM n");
  EXPECT_THROW(Imprime(), rtl::EAbort);  // 7 observations of three lines
  EXPECT_EQ(responder.Shown().back().text, "A nota possui mais itens que o permitido!");
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_FALSE(form.RDprint->RelatorioAberto());

  Run("DELETE FROM TALVO_VEN.ITEM_GRUPO_ICMS WHERE OBSERVACAO LIKE '7%'");  // 6 of three lines, 2 of the body
  Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '%1'").arg(QString(134, 'C')));
  Imprime();
  EXPECT_EQ(Situacao(101), "I");
}

TEST_F(Quindar, EachInvoiceStartsAfreshAndOneOfACompanyWithoutItsRowPrints) {
  Itens("P", 11, 100);
  Nota(102, 4568);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 9 WHERE SEQUENCIAL_NOTA_SAIDA = 102;"
      "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, "
      "VALOR_TOTAL) VALUES (500, 102, 'P', 'OUTRA', 5)");
  Seleciona({101, 102});
  talvo::ImprimeNotaAvulsaQuindar(&form, form.RDprint);
  ASSERT_EQ(Paginas(), 3u);
  EXPECT_EQ(Texto(5, 100, 2), "004568");
  EXPECT_EQ(Texto(30, 16, 2), "OUTRA") << "from the first goods line, nothing carried";
  EXPECT_EQ(Texto(26, 8, 2), "");
  EXPECT_EQ(Situacao(102), "I");
}

TEST_F(Quindar, ACancelledPrintDialogOpensNothingAndWritesNothing) {
  Itens("P", 1, 100);
  responder.QueueResult(ui::mrCancel);
  Imprime();
  EXPECT_EQ(responder.Shown().at(0).kind, ui::DialogKind::PrintDialog);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
}

}  // namespace
