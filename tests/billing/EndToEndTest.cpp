// The trade-bill and bank-slip exports called by the reference host on its demo database.
#include "tests/print/common/RecordingPrinter.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Saida {
  int codigo = -1;
  QString out, err;
};

class EndToEnd : public ::testing::Test {
 protected:
  EndToEnd() { EXPECT_EQ(Executa({"demo-db", Banco()}).codigo, 0); }

  QString Banco() const { return pasta.filePath("demo.db"); }
  QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }

  Saida Executa(const QStringList& argumentos) {
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("TALVO_TEXT_PRINTER_COMMAND", impressora.Command());
    processo.setProcessEnvironment(ambiente);
    processo.start(TALVO_BINARY_DIR "/host/talvoprint", argumentos);
    processo.waitForFinished(120000);
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
  }
  Saida Imprime(const QString& exportacao, const QStringList& extra) {
    const Saida saida = Executa(QStringList{"print", exportacao, "--db", Banco()} + extra);
    EXPECT_EQ(saida.codigo, 0) << exportacao.toStdString() << ": " << saida.err.toStdString();
    return saida;
  }
  // One value of a statement run through the host.
  QString Sql(const QString& sql) {
    const QStringList linhas = Executa({"sql", "--db", Banco(), sql}).out.split('\n', Qt::SkipEmptyParts);
    return linhas.size() > 1 ? linhas[1].trimmed() : QString();
  }
  // The texts of the reports at a line and column, page by page.
  QStringList Textos(const QString& celulas, int linha, int coluna) {
    QFile arquivo(Arquivo(celulas));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList textos;
    for (const QString& registro : QString::fromUtf8(arquivo.readAll()).split('\n')) {
      const QStringList campos = registro.split('\t');
      if (campos.size() >= 5 && campos[1].toInt() == linha && campos[2].toInt() == coluna) textos << campos[4];
    }
    return textos;
  }

  QTemporaryDir pasta;
  RecordingPrinter impressora;
};

TEST_F(EndToEnd, SlipsOfTheGivenTitlesAreNumberedFromTheBillingTypesLastNumber) {
  Imprime("ex_imprime_boletos_nota_saida_banco_do_brasil", {"--keys", "10011,10012,10013", "--cells", Arquivo("bb.txt")});
  EXPECT_EQ(Textos("bb.txt", 8, 2), (QStringList{"500", "501", "502"}));
  EXPECT_EQ(Textos("bb.txt", 12, 2).value(0), "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO = 'I' AND"
                " NUMERO_TITULO_BANCO = SEQUENCIAL_TITULO_RECEBER - 10011 + 500"),
            "3");
}

TEST_F(EndToEnd, EverySlipLayoutPrintsTheDemoTitles) {
  for (const char* exportacao :
       {"ex_imprime_boletos_nota_saida_real", "ex_imprime_boletos_nota_saida_credinosp",
        "ex_imprime_boletos_nota_saida_bradesco", "ex_impressao_boleto_quelbra"}) {
    const QString celulas = QString(exportacao) + ".txt";
    Imprime(exportacao, {"--keys", "10041,10042", "--cells", Arquivo(celulas)});
    QFile arquivo(Arquivo(celulas));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << exportacao;
    EXPECT_TRUE(QString::fromUtf8(arquivo.readAll()).contains("Amazônia")) << exportacao;
  }
}

TEST_F(EndToEnd, PlainTextBillsReachThePrinterCommandAndTheTitlesAreMarked) {
  Imprime("ex_impressao_duplicata_hostrel", {"--keys", "1001"});
  ASSERT_EQ(impressora.Runs(), 1);
  const QByteArray arquivo = impressora.File();
  EXPECT_EQ(arquivo.count("\r\n"), 36 * 3 + 1);
  EXPECT_TRUE(arquivo.startsWith("\x1b\x0f\r\n"));
  EXPECT_TRUE(arquivo.endsWith("\x1b\x12\r\n"));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SITUACAO_DUPLICATA = 'I'"), "3");
}

TEST_F(EndToEnd, VirtonelPrintsTheTitlesUnderKeySetTwo) {
  Imprime("ex_impressao_duplicata_virtonel", {"--set", "2", "--keys", "10011", "--cells", Arquivo("v.txt")});
  EXPECT_EQ(Textos("v.txt", 11, 29), (QStringList{"45001-1"}));  // numbered by its order until the invoice prints
  EXPECT_EQ(Textos("v.txt", 14, 38), (QStringList{"APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"}));
  EXPECT_EQ(Sql("SELECT SITUACAO_DUPLICATA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 10011"), "I");
}

TEST_F(EndToEnd, PalquenaPricesTheExportInDollars) {
  Imprime("ex_impressao_duplicata_palquena", {"--keys", "1003", "--cells", Arquivo("p.txt")});
  const QStringList valores = Textos("p.txt", 12, 30);
  ASSERT_FALSE(valores.isEmpty());
  const QString titulo = Sql("SELECT VALOR * 5.42 FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 10031");
  EXPECT_NEAR(valores[0].trimmed().remove('.').replace(',', '.').toDouble(), titulo.toDouble(), 0.005);
}

}  // namespace
