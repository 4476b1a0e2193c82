// The host's prints through a spooler of the test's own, as a plant prints: the form as a PDF of its
// page, the raw editions and the plain-text bills as the bytes `--escp` writes, the slips on A4; and a
// queue that refuses, a stopped queue, an unknown queue and no spooler, each with its exit status, its
// message and the state it leaves.
#include "tests/platform/rdprint/PrivateSpooler.h"
#include "tests/print/common/DemoHost.h"

namespace {

const QString EstadoNota1001 =
    "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = "
    "1001";
const QString EstadoHostrel =
    "SELECT SITUACAO_DUPLICATA FROM TALVO_FIN.TITULO_RECEBER "
    "WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 10011 AND 10019 ORDER BY SEQUENCIAL_TITULO_RECEBER";

// A setting of the host's environment while it lives.
struct Ambiente {
  Ambiente(const char* nome, const QString& valor) : nome(nome) { qputenv(nome, valor.toUtf8()); }
  ~Ambiente() { qunsetenv(nome); }
  const char* nome;
};

// The page size pdfinfo reads from a PDF, as "W x H pts".
QString Pagina(const QByteArray& pdf) {
  QProcess info;
  info.start("pdfinfo", {"-"});
  info.write(pdf);
  info.closeWriteChannel();
  info.waitForFinished(20000);
  for (const QString& linha : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
    if (linha.startsWith("Page size:")) return linha.mid(10).trimmed().section(" pts", 0, 0) + " pts";
  return {};
}

class PrintThroughTheSpooler : public DemoHost {
 protected:
  void SetUp() override {
    if (!spooler.Error().isEmpty()) GTEST_SKIP() << spooler.Error().toStdString();
    ASSERT_EQ(spooler.AddQueue("fila"), QString());
  }
  QStringList Fendris(const QString& fila) {
    return {"print", "ex_ImpressaoNotaSaidaFendris", "--db", Banco(), "--keys", "1001", "--printer", fila};
  }
  QStringList Boleto(const QString& fila) { return {"slip", "--db", Banco(), "--keys", "10044", "--printer", fila}; }
  // What the same print writes with --escp, on a copy of the demo database as it was.
  QByteArray ComoEscp(const QStringList& impressao) {
    const QString outro = pasta.filePath("outro.db"), arquivo = pasta.filePath("escp.prn");
    EXPECT_EQ(CopiaDemo(outro), QString());
    QStringList comando = impressao;
    comando[comando.indexOf("--db") + 1] = outro;
    const Saida saida = Executa(comando + QStringList{"--escp", arquivo});
    EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
    return LeArquivo(arquivo);
  }

  PrivateSpooler spooler;
};

TEST_F(PrintThroughTheSpooler, TheFormAndTheSlipGoAsPdfsOfTheirOwnPage) {
  const Saida nota = Executa(Fendris("fila"));
  EXPECT_EQ(nota.codigo, 0) << nota.err.toStdString();
  EXPECT_EQ(Sql(EstadoNota1001), "I/1238");
  const Saida boleto = Executa(Boleto("fila"));
  EXPECT_EQ(boleto.codigo, 0) << boleto.err.toStdString();

  const QStringList jobs = spooler.Jobs("fila", 2);
  ASSERT_EQ(jobs.size(), 2) << spooler.Log().toStdString();
  const struct {
    QString pagina, media;
  } esperados[] = {{"594 x 900 pts", "media=Custom.594x900"}, {"595 x 842 pts", "media=Custom.595x842"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(jobs[i].toStdString());
    EXPECT_EQ(Pagina(PrivateSpooler::Read(jobs[i])), esperados[i].pagina);
    const QString opcoes = PrivateSpooler::Read(jobs[i] + ".options");
    EXPECT_TRUE(opcoes.contains(esperados[i].media)) << opcoes.toStdString();
  }
}

TEST_F(PrintThroughTheSpooler, ARawEditionAndAPlainTextBillReachTheQueueAsEscpWritesThem) {
  const struct {
    const char* nome;
    const char* ajuste;
    QString valor;
    QStringList impressao;
    QString estado, impresso;
  } casos[] = {
      {"brantel",
       "TALVO_PRINTER_PORTS",
       "LPT1=queue:fila",
       // Brantel prints the number an invoice has: the numbered invoice 1002, marked printed again.
       {"print", "ex_impressao_nota_saida_brantel", "--db", Banco(), "--keys", "1002"},
       "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA "
       "= 1002",
       "I/1234"},
      {"hostrel",
       "TALVO_TEXT_PRINTER_QUEUE",
       "fila",
       {"print", "ex_impressao_duplicata_hostrel", "--db", Banco(), "--keys", "1001"},
       EstadoHostrel,
       "III"},
  };
  int feitos = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QByteArray escp = ComoEscp(caso.impressao);
    QDir(pasta.filePath("outro.db")).removeRecursively();
    ASSERT_FALSE(escp.isEmpty());
    const Ambiente ajuste(caso.ajuste, caso.valor);
    const Saida saida = Executa(caso.impressao);
    EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
    EXPECT_EQ(Coluna(caso.estado).join(""), caso.impresso);
    const QStringList jobs = spooler.Jobs("fila", ++feitos);
    ASSERT_EQ(jobs.size(), feitos) << spooler.Log().toStdString();
    EXPECT_EQ(PrivateSpooler::Read(jobs.last()), escp);
  }
}

TEST_F(PrintThroughTheSpooler, ARefusingQueueAnUnknownQueueAndNoSpoolerFailTheOutputAndMarkNothing) {
  ASSERT_EQ(spooler.Client({"cupsreject", "fila"}), QString());
  const struct {
    const char* nome;
    QString fila, motivo;
    bool parado;
  } casos[] = {
      {"recusa", "fila", "A fila fila recusou a impressão: Destination \"fila\" is not accepting jobs.", false},
      {"desconhecida", "nosuch", "Não foi possível imprimir na impressora nosuch: ela não está instalada.", false},
      {"sem servico", "fila",
       "Não foi possível imprimir na impressora fila: o serviço de impressão não está em execução", true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    if (caso.parado) {
      EXPECT_EQ(spooler.Known(), QStringList());  // no job, not even a cancelled one
      spooler.Stop();
    }
    for (const QStringList& comando : {Fendris(caso.fila), Boleto(caso.fila)}) {
      SCOPED_TRACE(comando.first().toStdString());
      const Saida saida = Executa(comando);
      EXPECT_EQ(saida.codigo, 1) << saida.err.toStdString();
      EXPECT_TRUE(saida.err.contains(caso.motivo)) << saida.err.toStdString();
      EXPECT_FALSE(saida.err.contains("no printer is installed")) << saida.err.toStdString();
    }
    EXPECT_EQ(Sql(EstadoNota1001), "N/1238");
    // The raw edition and the plain-text bill, by the print command: its words, the same failure.
    const Ambiente porta("TALVO_PRINTER_PORTS", "LPT1=queue:" + caso.fila);
    const Ambiente texto("TALVO_TEXT_PRINTER_QUEUE", caso.fila);
    for (const char* edicao : {"ex_impressao_nota_saida_brantel", "ex_impressao_duplicata_hostrel"}) {
      SCOPED_TRACE(edicao);
      const Saida saida = Executa({"print", edicao, "--db", Banco(), "--keys", "1001"});
      EXPECT_EQ(saida.codigo, 1) << saida.err.toStdString();
      EXPECT_TRUE(saida.err.contains("A fila " + caso.fila + " não recebeu a impressão: lp terminou com o código"))
          << saida.err.toStdString();
    }
    EXPECT_EQ(Sql(EstadoNota1001), "N/1238");
    EXPECT_EQ(Coluna(EstadoHostrel).join(""), "GGG");
  }
  EXPECT_EQ(spooler.Jobs("fila", 0), QStringList());
}

TEST_F(PrintThroughTheSpooler, AStoppedQueueTakesThePrintAndTheHostSaysWhyItStopped) {
  ASSERT_EQ(spooler.Client({"cupsdisable", "-r", "sem papel", "fila"}), QString());
  const Saida saida = Executa(Fendris("fila"));
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_TRUE(saida.err.contains("WARNING: A impressora fila está parada (sem papel)")) << saida.err.toStdString();
  EXPECT_EQ(Sql(EstadoNota1001), "I/1238");
  EXPECT_TRUE(QRegularExpression("^fila-\\d+ [^\n]*$")
                  .match(spooler.Known("not-completed").join('\n'))
                  .hasMatch());  // held until the queue runs again
  ASSERT_EQ(spooler.Client({"cupsenable", "fila"}), QString());
  EXPECT_EQ(spooler.Jobs("fila").size(), 1);
}

}  // namespace
