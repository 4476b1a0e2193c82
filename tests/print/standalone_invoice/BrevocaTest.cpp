// The goods-and-services form: two areas carried over continued pages, discount rows by whether the
// invoice has services, the payment condition over the titles, the ISS box, the tax observations, and
// the invoice's own number written back without touching the company's sequence.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "print/standalone_invoice/Editions.h"

namespace {

QString Esquerda(const QString& texto) { return texto.leftJustified(38, u' '); }

class Brevoca : public StandaloneFixture {
 protected:
  Brevoca() { Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO"); }
  void Imprime() {
    Seleciona({101});
    talvo::ImprimeNotaAvulsaBrevoca(&form, form.RDprint);
  }
  // `quantos` items of one kind worth `valor` each, keys from `primeiro`, descriptions of `tamanho`.
  void Itens(const char* tipo, int quantos, double valor, int primeiro = 1, int tamanho = 10) {
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %2 + %3 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, "
                "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) "
                "SELECT i, 101, '%1', substr('%1' || i || replace(RPAD('0', 2 * %5, '0'), '0', 'X'), 1, %5), 'UN', 1, "
                "%4, %4 "
                "FROM n")
            .arg(tipo)
            .arg(primeiro)
            .arg(quantos)
            .arg(valor)
            .arg(tamanho));
  }
  void Desconto(const char* tipo, double percentual, double valor) {
    Run(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) "
                "VALUES (101, '%1', %2, %3)")
            .arg(tipo)
            .arg(percentual)
            .arg(valor));
  }
};

// The first page of an invoice of one product, whole: head, payment condition and title, the item,
// totals, carrier and the number at the foot, at 12 cpi.
TEST_F(Brevoca, AnInvoiceOfOneProductWhole) {
  Run("INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (7, '30 DIAS');"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET SEQUENCIAL_CONDICAO_PAGAMENTO = 7");
  Itens("P", 1, 100);
  Imprime();
  ASSERT_EQ(Paginas(), 1u);
  const QStringList esperada = Pagina({
      {3, 86, "004567"},
      {4, 63, "XX"},
      {11, 1, " 5101-"},
      {11, 33, " 5101"},
      {14, 2, "ACOUGUE BOM CORTE"},
      {14, 63, "12.345.678/0001-95"},
      {14, 86, "15/03/2023"},
      {16, 2, "RUA A 10"},
      {16, 49, "CENTRO"},
      {16, 73, "01310-100"},
      {18, 2, "SAO PAULO"},
      {18, 45, "1133334444"},
      {18, 59, "SP"},
      {18, 63, "110042"},
      {21, 1, "Condicao.:30 DIAS"},
      {21, 28, "14/04/2023"},
      {21, 36, "       110,00"},
      {26, 8, Esquerda("P1XXXXXXXX")},
      {26, 62, "UN"},
      {26, 65, "    001"},
      {26, 74, "  100,0000"},
      {26, 84, "    100,00"},
      {26, 95, " 0"},
      {58, 8, "100,00"},
      {58, 24, "12,00"},
      {58, 50, "0,00"},
      {58, 70, "0,00"},
      {58, 82, "100,00"},
      {60, 8, "10,00"},
      {60, 24, "0,00"},
      {60, 50, "0,00"},
      {60, 70, "0,00"},
      {60, 82, "110,00"},
      {63, 4, "RODOFRIO"},
      {63, 56, "2"},
      {63, 75, "ISENTO"},
      {65, 4, " "},
      {67, 72, ",000"},
      {67, 85, ",000"},
      {84, 87, "004567"},
  });
  const QStringList obtida = Pagina(0, rdprint::Comp12);
  EXPECT_EQ(obtida, esperada) << Diferencas(obtida, esperada);
}

// Twelve goods rows fill the area; a thirteenth goes under the carried total of the twelve.
TEST_F(Brevoca, TheThirteenthGoodsRowGoesToTheNextPage) {
  for (int linhas : {12, 13}) {
    SCOPED_TRACE(linhas);
    sink.documents.clear();
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Itens("P", linhas, 100);
    Imprime();
    if (linhas == 12) {
      ASSERT_EQ(Paginas(), 1u);
      EXPECT_EQ(Linhas(0, 8, 26, 57), (std::vector<int>{26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}));
      EXPECT_EQ(Texto(38, 28), "");
      EXPECT_EQ(Texto(84, 87), "004567");
      continue;
    }
    ASSERT_EQ(Paginas(), 2u);
    EXPECT_EQ(Linhas(0, 8, 26, 57), (std::vector<int>{26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}));
    EXPECT_EQ(Texto(38, 28), "A TRANSPORTAR....    1.200,00");
    EXPECT_EQ(Texto(84, 87), "4567") << "the stub of a page left, as plain text";
    EXPECT_EQ(Texto(58, 8), "******");
    EXPECT_EQ(Texto(48, 86), "") << "no services, their boxes left alone";
    EXPECT_EQ(Texto(26, 2, 1), "DE TRANSPORTE ..... 1.200,00");
    EXPECT_EQ(Texto(27, 8, 1), Esquerda("P9XXXXXXXX")) << "keys sort as text: 9 is the last";
    EXPECT_EQ(Texto(3, 86, 1), "004567") << "the header again";
    EXPECT_EQ(Texto(84, 87, 1), "004567");
    EXPECT_EQ(Texto(58, 82, 1), "1.300,00");
  }
}

// The boxes a page left takes, whole.
TEST_F(Brevoca, APageLeftStrikesItsBoxes) {
  Itens("P", 13, 100);
  Itens("S", 1, 50, 20);
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  QStringList riscos;
  for (const QString& c : Pagina(0, rdprint::Comp12))
    if (c.mid(7).startsWith(u'*') || c.startsWith("84,087")) riscos << c;
  EXPECT_EQ(riscos, Pagina({{48, 86, "******"},
                            {53, 86, "******"},
                            {58, 8, "******"},
                            {58, 24, "******"},
                            {58, 50, "******"},
                            {58, 70, "******"},
                            {58, 82, "******"},
                            {60, 8, "******"},
                            {60, 24, "******"},
                            {60, 50, "******"},
                            {60, 70, "******"},
                            {60, 82, "******"},
                            {63, 4, QString(16, '*')},
                            {63, 56, "*"},
                            {63, 60, "********"},
                            {63, 75, "********"},
                            {65, 4, QString(16, '*')},
                            {65, 48, QString(16, '*')},
                            {65, 70, "**"},
                            {65, 75, "*********"},
                            {67, 10, "***"},
                            {67, 20, "*****"},
                            {67, 72, "*******"},
                            {67, 85, "*******"},
                            {84, 87, "4567"}}));
}

// Thirteen service rows fill a run of the area; a fourteenth goes on under the carried total.
TEST_F(Brevoca, TheFourteenthServiceRowGoesToTheNextPage) {
  for (int linhas : {13, 14}) {
    SCOPED_TRACE(linhas);
    sink.documents.clear();
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Itens("S", linhas, 10, 10);
    Imprime();
    const std::vector<int> area{42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    EXPECT_EQ(Linhas(0, 5), area);
    if (linhas == 13) {
      EXPECT_EQ(Paginas(), 1u);
      EXPECT_EQ(Texto(53, 84), "    130,00");
      continue;
    }
    ASSERT_EQ(Paginas(), 2u);
    // The body observation, empty here, still moves the line on under the services.
    EXPECT_EQ(Texto(56, 28), "A TRANSPORTAR....    130,00");
    EXPECT_EQ(Texto(53, 86), "******");
    EXPECT_EQ(Texto(42, 2, 1), "DE TRANSPORTE ..... 130,00");
    EXPECT_EQ(Linhas(1, 5), (std::vector<int>{43}));
    EXPECT_EQ(Texto(53, 84, 1), "    140,00");
  }
}

// With services the goods' discount lines stay blank and the discounts print under the services;
// without, they print in the goods' area, their description whole.
TEST_F(Brevoca, DiscountsPrintWhereTheServicesAllow) {
  Itens("P", 1, 100);
  Desconto("ES", 5, 7.5);
  Imprime();
  EXPECT_EQ(Texto(27, 8), "(#) DESCONTO ESPECIAL");
  EXPECT_EQ(Texto(27, 74), "     5,00%");
  EXPECT_EQ(Texto(27, 84), "      7,50");

  sink.documents.clear();
  Itens("S", 1, 50, 20);
  Imprime();
  EXPECT_EQ(Linhas(0, 8, 26, 41), (std::vector<int>{26})) << "the goods' discount line left blank";
  // On the line below the service line, which the service's step moved on.
  EXPECT_EQ(Texto(44, 8), Esquerda("(#) DESCONTO ESPECIAL"));
  EXPECT_EQ(Texto(44, 65), "     5,00%");
  EXPECT_EQ(Texto(44, 74), "      7,50");
  EXPECT_EQ(Texto(53, 84), "     50,00") << "the services' total without the discount";
}

// A discount row takes its line of the goods' area: the area never runs into the services below.
TEST_F(Brevoca, DiscountRowsCountAgainstTheGoodsArea) {
  Itens("P", 11, 100);
  Desconto("PR", 1, 10);
  Desconto("CO", 2, 20);
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_TRUE(Texto(38, 28).startsWith("A TRANSPORTAR....    1.1"));
  // The two discounts share their empty key: either may come first.
  QStringList descontos{Texto(37, 8), Texto(27, 8, 1)};
  descontos.sort();
  EXPECT_EQ(descontos, (QStringList{"DESCONTO CONCEDIDO", "DESCONTO PROMOCIONAL"}));
}

// One goods row held back for more services than a run takes: it prints, then the services run on.
TEST_F(Brevoca, TheLastGoodsRowHeldForManyServicesStillPrints) {
  Itens("P", 1, 100);
  Itens("S", 14, 10, 10);
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Linhas(0, 8, 26, 41), (std::vector<int>{26}));
  EXPECT_EQ(Linhas(0, 5).size(), 13u);
  EXPECT_EQ(Linhas(1, 5), (std::vector<int>{43}));
  EXPECT_EQ(Texto(26, 2, 1), "DE TRANSPORTE ..... 100,00");
  EXPECT_EQ(Texto(58, 82, 1), "100,00");
}

// Long descriptions: goods in rows of 45 (a page may close between two of them), services two rows a
// step, the rest of a service in the next step.
TEST_F(Brevoca, DescriptionsRunOnInRowsOf45) {
  Itens("P", 1, 100, 1, 100);
  Itens("S", 1, 10, 20, 46);
  Imprime();
  EXPECT_EQ(Texto(26, 8), "P1" + QString(43, 'X'));
  EXPECT_EQ(Texto(27, 8), QString(45, 'X'));
  EXPECT_EQ(Texto(28, 8), Esquerda(QString(10, 'X')));
  EXPECT_EQ(Texto(42, 5), "S20" + QString(42, 'X'));
  EXPECT_EQ(Texto(43, 5), Esquerda("X")) << "one character left waits for the next step";
}

TEST_F(Brevoca, AGoodsDescriptionBreaksOverAPage) {
  Itens("P", 11, 100, 10);
  Itens("P", 1, 100, 30, 100);  // keys 10-20, then 30 with three rows
  Imprime();
  ASSERT_EQ(Paginas(), 2u);
  EXPECT_EQ(Texto(37, 8), "P30" + QString(42, 'X'));
  EXPECT_EQ(Texto(38, 28), "A TRANSPORTAR....    1.200,00");
  EXPECT_EQ(Texto(27, 8, 1), QString(45, 'X'));
  EXPECT_EQ(Texto(28, 8, 1), Esquerda(QString(10, 'X')));
}

// Printed under its own number, its titles renumbered, the company's sequence untouched.
TEST_F(Brevoca, TheWriteBackLeavesTheSequenceAlone) {
  Itens("P", 1, 100);
  Imprime();
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101").toInt(), 4567);
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 301").toString(),
      "4567-2");
  EXPECT_EQ(Sequencia(1).toInt(), 4000);
}

// Up to 48 characters the additional text prints whole; beyond, in rows of 45, the tax
// observations after it.
TEST_F(Brevoca, AdditionalDataThenTaxObservations) {
  Run("INSERT INTO TALVO_MAT.OBSERVACAO_IMPOSTO VALUES (5101, 1, 'ICMS DIFERIDO')");
  for (int tamanho : {48, 49}) {
    SCOPED_TRACE(tamanho);
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', OBSERVACOES_ADICIONAIS = '%1'")
            .arg(QString(tamanho, 'A')));
    Imprime();
    if (tamanho == 48) {
      EXPECT_EQ(Texto(70, 7), QString(48, 'A'));
      EXPECT_EQ(Texto(71, 7), "ICMS DIFERIDO");
    } else {
      EXPECT_EQ(Texto(70, 7), QString(45, 'A'));
      EXPECT_EQ(Texto(71, 7), "AAAA");
      EXPECT_EQ(Texto(72, 7), "ICMS DIFERIDO");
    }
  }
}

// A cancelled dialog opens no report and writes nothing; an invoice printed before prints again
// without a write-back.
TEST_F(Brevoca, OnlyAConfirmedPrintOfAnUnprintedInvoiceIsWrittenBack) {
  Itens("P", 1, 100);
  responder.QueueResult(ui::mrCancel);
  Imprime();
  EXPECT_EQ(responder.Shown().at(0).kind, ui::DialogKind::PrintDialog);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");

  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 4568");
  Imprime();
  EXPECT_EQ(Texto(3, 86), "004568");
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 301").toString(),
      "123-2")
      << "no write-back: the titles keep their numbers";
}

}  // namespace
