// Trade bills as plain text: hostrel, quelbra and oskaviel, sent to a recording printer command.
#include "TradeBillFixture.h"

#include "billing/Duplicatas.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/rtl/Exceptions.h"

namespace {

// Blank runs, for building the expected lines column by column.
QString B(int n) { return QString(n, ' '); }

}  // namespace

TEST_F(TradeBillTest, HostrelWritesThirtySixLinesPerBillAndMarksEachTitleOnce) {
  SelecionaNotas({1001});
  Imprime(talvo::ImprimeDuplicataHostrel);
  ASSERT_EQ(impressora.Runs(), 1);
  const QByteArray bytes = impressora.File();
  // Equal counts mean no line ends in a bare LF.
  EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));  // every line ends in CR LF
  // The literal is split after the hex escape, because "\xe1cias" would read the c as part of it;
  // the single byte E1 is CP1252's á.
  EXPECT_TRUE(
      bytes.contains("Rua das Ac\xe1"
                     "cias 120"));  // CP1252
  const QStringList linhas = Linhas();
  // 3 titles of invoice 1001, 36 lines each, plus the closing line: 109.
  ASSERT_EQ(linhas.size(), 3 * 36 + 1);
  // Each bill's first line switches to condensed print.
  for (int bill = 0; bill < 3; ++bill) EXPECT_EQ(linhas[36 * bill], "\x1b\x0f");
  EXPECT_EQ(linhas.last(), "\x1b\x12");
  EXPECT_EQ(linhas[5], B(90) + "14/12/2026");
  EXPECT_EQ(linhas[9], B(38) + "001234" + B(17) + "1.234,50" + B(17) + "1234-1" + B(9) + "13/01/2027");
  EXPECT_EQ(linhas[16], B(47) + "Supermercados Boa Mesa Ltda");
  EXPECT_EQ(linhas[18], B(47) + "Campinas" + B(54) + "SP");
  EXPECT_EQ(linhas[19], B(47) + "Campinas - SP" + B(43) + "13010-050");
  EXPECT_EQ(linhas[21], B(47) + "04252011000110" + B(43) + "283165447110");
  const QString extenso = linhas[24].mid(47);
  EXPECT_TRUE(extenso.contains("REAIS")) << extenso.toStdString();
  EXPECT_EQ(extenso, extenso.toUpper());
  EXPECT_EQ(linhas[36 + 9].mid(38, 6), "001234");
  // Three marks for three distinct titles: no title is marked twice.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.MARCAS").toInt(), 3);
  EXPECT_EQ(Valor("SELECT COUNT(DISTINCT SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.MARCAS").toInt(), 3);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I'").toInt(), 3);
}

TEST_F(TradeBillTest, PlainTextAmountInWordsIsCutInRowsOfNinety) {
  SelecionaNotas({1002});
  Imprime(talvo::ImprimeDuplicataQuelbra);
  const QStringList linhas = Linhas();
  ASSERT_EQ(linhas.size(), 2 * 36 + 1);
  EXPECT_EQ(linhas[7], B(90) + "14/12/2026");
  EXPECT_EQ(linhas[36 + 21], B(47) + "UM MILHãO DE REAIS");  // upper-cased a to z only, no accent removed
  // The amount in words fits in one 90-column row, so the next row holds only its blank margin.
  EXPECT_EQ(linhas[36 + 22], B(47));
  EXPECT_EQ(fx.form->ExtensoDuplicata, "um milhão de reais");
  EXPECT_EQ(linhas[36 + 19], B(47) + "12345678909" + B(43) + "ISENTO");
}

// Invoice 1003 has no titles but has a merchant load, so it is billed once, by invoice; the form's
// base statement must be the same after the call.
TEST_F(TradeBillTest, MerchantLoadIsBilledByInvoiceAndTheBaseStatementStays) {
  const QString base = fx.form->SqlDuplicata;
  SelecionaNotas({1003});
  Imprime(talvo::ImprimeDuplicataHostrel);
  const QStringList linhas = Linhas();
  ASSERT_EQ(linhas.size(), 36 + 1);
  EXPECT_EQ(linhas[9], B(38) + "001250" + B(17) + "8.800,00" + B(17) + "1250-1" + B(9) + "14/12/2026");
  EXPECT_EQ(fx.form->SqlDuplicata, base);
}

// With the commission type at 0, invoice 1003 yields no bill, yet the closing ESC DC2 line is
// still sent.
TEST_F(TradeBillTest, NoTitlesStillSendsTheClosingLine) {
  fx.db.RunScript("UPDATE TALVO_FIN.REPRESENTANTE SET TIPO_COMISSAO = 0");
  SelecionaNotas({1003});
  Imprime(talvo::ImprimeDuplicataQuelbra);
  ASSERT_EQ(impressora.Runs(), 1);
  EXPECT_EQ(impressora.File(), QByteArray("\x1b\x12\r\n"));
}

// A recording printer that refuses replaces the fixture's command for this test: one send is
// tried, then rtl::Exception is raised.
TEST_F(TradeBillTest, FailedSendRaises) {
  RecordingPrinter recusa(2);
  TextPrinterSetting outra(recusa.Command());
  SelecionaNotas({1001});
  EXPECT_THROW(Imprime(talvo::ImprimeDuplicataHostrel), rtl::Exception);
  EXPECT_EQ(recusa.Runs(), 1);
}

// 5 bills: 3 titles of invoice 1001 plus 2 installments of invoice 1003.
TEST_F(TradeBillTest, OskavielBillsTitlesAndTheInstallmentsOfInvoicesWithout) {
  SelecionaNotas({1001, 1003});
  Imprime(talvo::ImprimeDuplicataOskaviel);
  const QStringList linhas = Linhas();
  ASSERT_EQ(linhas.size(), 5 * 36 + 1);
  EXPECT_EQ(linhas[6], B(98) + "14/12/2026");
  EXPECT_EQ(linhas[10], B(35) + "001234" + B(17) + "1.234,50" + B(17) + "1234-1" + B(13) + "13/01/2027");
  const QString endereco = "Rua das Acácias 120";
  // The address is padded to 66 columns, then 10 more, before the district.
  EXPECT_EQ(linhas[16], B(39) + endereco + B(66 - int(endereco.size())) + B(10) + "Centro");
  EXPECT_EQ(linhas[17], B(39) + "Campinas" + B(62 - 8) + B(3) + "SP" + B(8) + "13010-050");
  // Invoice 1003 has no titles: one bill per installment of its terms, for the invoice's total.
  EXPECT_EQ(linhas[3 * 36 + 10], B(35) + "001250" + B(17) + "8.800,00" + B(17) + "1250" + B(13) + "13/01/2027");
  EXPECT_EQ(linhas[4 * 36 + 10].right(10), "12/02/2027");
  // This layout marks no title.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.MARCAS").toInt(), 0);
}
