// The trade-bill and bank-slip exports called by the reference host on its demo database.
#include "tests/print/common/RecordingPrinter.h"

#include "tests/print/common/DemoHost.h"

#include <set>
#include <vector>

namespace {

// The host runs as a separate process on the demo database; each test checks its exit code, its
// stderr, the cells files it wrote and the database afterwards.
class EndToEnd : public DemoHost {
 protected:
  // The host's prints inherit the recording printer command from this process.
  EndToEnd() { qputenv("TALVO_TEXT_PRINTER_COMMAND", impressora.Command().toUtf8()); }
  // Unset rather than restored, so the next test's constructor sets it afresh; this also clears
  // the value one test overrides with a command of its own.
  ~EndToEnd() override { qunsetenv("TALVO_TEXT_PRINTER_COMMAND"); }

  // Gives the path the host writes to; Textos reads the same file back under its bare name.
  QString Arquivo(const QString& nome) const { return Celulas(nome); }

  // Runs one export with the demo database and any extra arguments; a nonzero exit fails the test
  // with the export's name and stderr, and the output is returned for further checks.
  Saida Imprime(const QString& exportacao, const QStringList& extra) {
    const Saida saida = Executa(QStringList{"print", exportacao, "--db", Banco()} + extra);
    EXPECT_EQ(saida.codigo, 0) << exportacao.toStdString() << ": " << saida.err.toStdString();
    return saida;
  }

  // Its Command() is what the host is told to run, and Runs() and File() tell how often the host
  // sent to it and what bytes it sent.
  RecordingPrinter impressora;
};

// Titles 10011 to 10013 get bank numbers in key order from 500, so each printed title holds its
// key minus 10011 plus 500: 10012 gets 501, and all three rows match.
TEST_F(EndToEnd, SlipsOfTheGivenTitlesAreNumberedFromTheBillingTypesLastNumber) {
  Imprime("ex_imprime_boletos_nota_saida_banco_do_brasil",
          {"--keys", "10011,10012,10013", "--cells", Arquivo("bb.txt")});
  EXPECT_EQ(Textos("bb.txt", 8, 2), (QStringList{"500", "501", "502"}));
  EXPECT_EQ(Textos("bb.txt", 12, 2).value(0), "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I' AND"
                " NUMERO_TITULO_BANCO = SEQUENCIAL_TITULO_RECEBER - 10011 + 500"),
            "3");
}

// The second call goes on from the number the first one stored (500), giving 501 and 502, and the
// billing type ends at 502.
TEST_F(EndToEnd, SlipsOfTwoCallsNeverShareABankNumber) {
  Imprime("ex_imprime_boletos_nota_saida_banco_do_brasil", {"--keys", "10011", "--cells", Arquivo("a.txt")});
  Imprime("ex_imprime_boletos_nota_saida_banco_do_brasil", {"--keys", "10012,10013", "--cells", Arquivo("b.txt")});
  EXPECT_EQ(Textos("a.txt", 8, 2) + Textos("b.txt", 8, 2), (QStringList{"500", "501", "502"}));
  EXPECT_EQ(Sql("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1"), "502");
}

// Eight workstations print the slips of titles of their own at the same moment, three times over: every
// slip takes a bank number of its own, and the billing type's last number is the highest one given.
TEST_F(EndToEnd, EightWorkstationsNeverGiveTwoSlipsOneBankNumber) {
  // 8 stations × 3 rounds × 2 titles each = 48 titles.
  constexpr int estacoes = 8, rodadas = 3, porEstacao = 2, titulos = estacoes * rodadas * porEstacao;
  QStringList ordinais;
  // A table k of the numbers 1 to 48, built from one-row selects joined by UNION ALL, against
  // which title 10011 is copied 48 times as 90001 to 90048.
  for (int n = 1; n <= titulos; ++n) ordinais << QString("SELECT %1 n FROM DUAL").arg(n);
  // Titles 90001 on, like 10011 and of its billing type.
  const Saida copia = Executa(
      {"sql", "--db", Banco(),
       "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_CLIENTE,"
       " CODIGO_REPRESENTANTE, CODIGO_BANCO, ID_ESPECIE_COBRANCA, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MORA_DIARIA)"
       " SELECT 90000 + k.n, t.NUMERO_TITULO, t.CODIGO_CLIENTE, t.CODIGO_REPRESENTANTE, t.CODIGO_BANCO,"
       " t.ID_ESPECIE_COBRANCA, t.DATA_EMISSAO, t.DATA_VENCIMENTO, t.VALOR, t.MORA_DIARIA"
       " FROM TALVO_FIN.TITULO_RECEBER t, (" +
           ordinais.join(" UNION ALL ") + ") k WHERE t.SEQUENCIAL_TITULO_RECEBER = 10011"});
  // Without the copies, every print below would fail, so the test stops here.
  ASSERT_EQ(copia.codigo, 0) << copia.err.toStdString();

  std::vector<int> numeros;
  // Within a round all eight processes are started before any is waited on, so their prints
  // overlap; the rounds themselves run one after another.
  for (int rodada = 0; rodada < rodadas; ++rodada) {
    std::vector<QProcess*> processos;
    for (int estacao = 0; estacao < estacoes; ++estacao) {
      QStringList chaves;
      for (int i = 0; i < porEstacao; ++i)
        chaves << QString::number(90001 + (rodada * estacoes + estacao) * porEstacao + i);
      processos.push_back(
          Inicia({"print", "ex_imprime_boletos_nota_saida_banco_do_brasil", "--db", Banco(), "--keys", chaves.join(','),
                  "--cells", Arquivo(QString("r%1e%2.txt").arg(rodada).arg(estacao))}));
    }
    // Waiting in start order is enough, since each file is read only after its own process has
    // ended.
    for (int estacao = 0; estacao < estacoes; ++estacao) {
      const Saida saida = Termina(processos[estacao]);
      EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
      for (QString numero : Textos(QString("r%1e%2.txt").arg(rodada).arg(estacao), 8, 2))
        numeros.push_back(numero.remove('.').toInt());
    }
  }
  // One number per title: a failed process or a missing slip leaves fewer than 48.
  ASSERT_EQ(numeros.size(), std::size_t(titulos));
  const std::set<int> distintos(numeros.begin(), numeros.end());
  // The set is as large as the list only when no number appears twice.
  EXPECT_EQ(distintos.size(), numeros.size());
  // 48 distinct numbers between 500 and 547 leave no gap, so no number was lost.
  EXPECT_EQ(*distintos.begin(), 500);
  EXPECT_EQ(*distintos.rbegin(), 500 + titulos - 1);  // none lost
  // The stored last number must be the highest one given, 547, not a number some slower process
  // wrote over it.
  EXPECT_EQ(Sql("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1"),
            QString::number(*distintos.rbegin()));
  // The titles hold the numbers their slips show.
  EXPECT_EQ(Sql("SELECT COUNT(DISTINCT NUMERO_TITULO_BANCO) FROM TALVO_FIN.TITULO_RECEBER"
                " WHERE SEQUENCIAL_TITULO_RECEBER > 90000 AND SITUACAO = 'I'"),
            QString::number(titulos));
  // Each copied title's number must lie within the range the slips used.
  EXPECT_EQ(Sql(QString("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 90000"
                        " AND NUMERO_TITULO_BANCO BETWEEN 500 AND %1")
                    .arg(*distintos.rbegin())),
            QString::number(titulos));
}

// Title 10011's printer dialog is cancelled; the test checks that nothing in the database changed.
TEST_F(EndToEnd, ACancelledSlipDialogWritesNothing) {
  // The demo gives a few titles of other banks their nosso número already.
  const QString numerados =
      "SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I' OR NUMERO_TITULO_BANCO IS NOT NULL";
  // Taken before the call, since the demo already has titles counted by this query.
  const QString antes = Sql(numerados);
  // The --answer cancel option answers the host's dialog with cancel.
  const Saida saida = Executa({"print", "ex_imprime_boletos_nota_saida_banco_do_brasil", "--db", Banco(), "--keys",
                               "10011", "--cells", Arquivo("c.txt"), "--answer", "cancel"});
  // The cancel ends the call with the silent abort; no message refused anything.
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  // The call still exits 0; the abort is told only on stderr.
  EXPECT_TRUE(saida.err.contains("the library ended the call with the silent abort")) << saida.err.toStdString();
  EXPECT_EQ(Sql(numerados), antes);
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 10011 AND"
                " (SITUACAO = 'I' OR NUMERO_TITULO_BANCO IS NOT NULL)"),
            "0");
  // The counter stays at 499, one below the 500 the first slip would have taken.
  EXPECT_EQ(Sql("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1"), "499");
}

// Four slip layouts, each over titles 10041 and 10042, must print the demo's text.
TEST_F(EndToEnd, EverySlipLayoutPrintsTheDemoTitles) {
  for (const char* exportacao : {"ex_imprime_boletos_nota_saida_real", "ex_imprime_boletos_nota_saida_credinosp",
                                 "ex_imprime_boletos_nota_saida_bradesco", "ex_impressao_boleto_quelbra"}) {
    // A file for each layout, so no earlier layout's output can pass a later layout's check.
    const QString celulas = QString(exportacao) + ".txt";
    Imprime(exportacao, {"--keys", "10041,10042", "--cells", Arquivo(celulas)});
    QFile arquivo(Arquivo(celulas));
    // ASSERT, so an unreadable file stops before its empty contents are checked.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << exportacao;
    EXPECT_TRUE(QString::fromUtf8(arquivo.readAll()).contains("Amazônia")) << exportacao;
  }
}

// With no --cells, --text or --escp, the bill goes to the printer command.
TEST_F(EndToEnd, PlainTextBillsReachThePrinterCommandAndTheTitlesAreMarked) {
  Imprime("ex_impressao_duplicata_hostrel", {"--keys", "1001"});
  ASSERT_EQ(impressora.Runs(), 1);
  const QByteArray arquivo = impressora.File();
  // 3 bills of 36 lines each plus one closing line: 109 CR LF.
  EXPECT_EQ(arquivo.count("\r\n"), 36 * 3 + 1);
  // Starts with ESC SI, which selects ESC/P condensed print, and ends with ESC DC2, which cancels
  // it.
  EXPECT_TRUE(arquivo.startsWith("\x1b\x0f\r\n"));
  EXPECT_TRUE(arquivo.endsWith("\x1b\x12\r\n"));
  // The three titles of invoice 1001 are marked printed.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I'"), "3");
}

// With --text and --escp, the printer command is never run: the text file gets the 109 lines with
// plain newlines and the raw file the same lines with CR LF and the ESC/P codes.
TEST_F(EndToEnd, PlainTextBillsGoToTheOutputsAskedForInPlaceOfThePrinter) {
  Imprime("ex_impressao_duplicata_hostrel", {"--keys", "1001", "--text", Arquivo("d.txt"), "--escp", Arquivo("d.prn")});
  EXPECT_EQ(impressora.Runs(), 0);
  QFile texto(Arquivo("d.txt")), bruto(Arquivo("d.prn"));
  ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
  ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
  const QString linhas = QString::fromUtf8(texto.readAll());
  EXPECT_EQ(linhas.count('\n'), 36 * 3 + 1);
  EXPECT_TRUE(linhas.contains("Supermercados Boa Mesa Ltda")) << linhas.toStdString();
  const QByteArray bytes = bruto.readAll();
  EXPECT_EQ(bytes.count("\r\n"), 36 * 3 + 1);
  EXPECT_TRUE(bytes.startsWith("\x1b\x0f\r\n"));
}

// --cells alone cannot take a plain-text bill: exit 1, with nothing sent to the printer.
TEST_F(EndToEnd, APlainTextBillThatNoOutputCanTakeFails) {
  const Saida saida = Executa(
      {"print", "ex_impressao_duplicata_hostrel", "--db", Banco(), "--keys", "1001", "--cells", Arquivo("c.txt")});
  EXPECT_EQ(saida.codigo, 1);
  EXPECT_TRUE(saida.err.contains("only --text and --escp can write")) << saida.err.toStdString();
  EXPECT_EQ(impressora.Runs(), 0);
}

TEST_F(EndToEnd, PlainTextBillsThePrinterCommandRefusesStayUnprinted) {
  // Overrides the constructor's command for this test only; the destructor unsets it.
  qputenv("TALVO_TEXT_PRINTER_COMMAND", "/nonexistent/lp");
  // The send fails, so the call exits 1, names the variable on stderr and leaves every title
  // unmarked.
  const Saida saida = Executa({"print", "ex_impressao_duplicata_hostrel", "--db", Banco(), "--keys", "1001"});
  EXPECT_EQ(saida.codigo, 1) << saida.err.toStdString();
  EXPECT_TRUE(saida.err.contains("TALVO_TEXT_PRINTER_COMMAND")) << saida.err.toStdString();
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I'"), "0");
}

TEST_F(EndToEnd, VirtonelPrintsTheTitlesUnderKeySetTwo) {
  // --set 2 chooses the key set the keys are read under.
  Imprime("ex_impressao_duplicata_virtonel", {"--set", "2", "--keys", "10011", "--cells", Arquivo("v.txt")});
  EXPECT_EQ(Textos("v.txt", 11, 29), (QStringList{"45001-1"}));  // numbered by its order until the invoice prints
  EXPECT_EQ(Textos("v.txt", 14, 38), (QStringList{"APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"}));
  EXPECT_EQ(Sql("SELECT SITUACAO_DUPLICATA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 10011"),
            "I");
}

// Key 1003 prints title 10031; the expected figure is that title's amount times 5.42, worked out
// by the database.
TEST_F(EndToEnd, PalquenaPricesTheExportInDollars) {
  Imprime("ex_impressao_duplicata_palquena", {"--keys", "1003", "--cells", Arquivo("p.txt")});
  const QStringList valores = Textos("p.txt", 12, 30);
  ASSERT_FALSE(valores.isEmpty());
  const QString titulo =
      Sql("SELECT VALOR * 5.42 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 10031");
  // Turns "1.234,50" into 1234.50 by dropping the dots and making the comma a decimal point, then
  // allows half a cent either way.
  EXPECT_NEAR(valores[0].trimmed().remove('.').replace(',', '.').toDouble(), titulo.toDouble(), 0.005);
}

}  // namespace
