// A print of the reference host on a server database stopped in its middle, held before one of its
// statements while the test cuts its connection (pg_terminate_backend) or stops the server at once and starts
// it again: the host's exit and message say the connection was lost, every invariant of the documents holds,
// no document is marked printed that the print did not output, and the same print run again to its end
// leaves what an uninterrupted print leaves.
#include "host/Commands.h"
#include "tests/print/common/DemoOnServer.h"

#include <gmock/gmock.h>
#include <QElapsedTimer>

using ::testing::HasSubstr;

namespace {

struct Impressao {
  const char* nome;
  QString exportacao;
  QString chaves;
  bool numerosDoBanco = true;  // false: a rerun draws bank numbers of its own
};

std::ostream& operator<<(std::ostream& os, const Impressao& i) { return os << i.nome; }

const Impressao Impressoes[] = {
    {"fendris", "ex_ImpressaoNotaSaidaFendris", "1001,1003"},
    {"caldrixnorte", "ex_impressao_nota_devolucao_caldrixnorte", "801"},
    {"bancodobrasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", "10011,10012,10013", false},
};

const char* const Perdida = "the connection to the database server was lost";

// Documents marked printed in a state, and reports in a cell dump.
int Impressos(const QString& estado) { return int(estado.count(QRegularExpression(":I\\d"))); }
int Relatorios(const QByteArray& celulas) {
  // A blank line separates two reports' cells.
  int relatorios = 0;
  bool dentro = false;
  for (const QByteArray& linha : celulas.split('\n')) {
    if (!linha.isEmpty() && !dentro) ++relatorios;
    dentro = !linha.isEmpty();
  }
  return relatorios;
}

class PrintCut : public ::testing::TestWithParam<Impressao> {
 protected:
  // The print on `conninfo`, held before its statement `pausa` (0: never), counting its statements into
  // `contagem` when one is named.
  QProcess* Imprime(const QString& conninfo, const QString& celulas, int pausa, const QString& contagem = {}) {
    QProcessEnvironment ambiente = AmbienteDaMorte(pasta.path(), TALVO_KILL_AT_STATEMENT, "TALVO_PAUSE_AT_STATEMENT",
                                                   "TALVO_STATEMENT_COUNT", pausa, contagem);
    ambiente.insert("TALVO_PAUSE_FILE", pasta.filePath("pausa"));
    QFile::remove(pasta.filePath("pausa.paused"));
    QFile::remove(pasta.filePath("pausa.go"));
    auto* processo = new QProcess;
    processo->setProcessEnvironment(ambiente);
    processo->start(TALVO_BINARY_DIR "/host/talvoprint",
                    {"print", GetParam().exportacao, "--db", conninfo, "--keys", GetParam().chaves, "--cells",
                     pasta.filePath(celulas), "--answer", "ok"});
    return processo;
  }
  // Whether the host came to its held statement; one that did not is ended.
  bool Detida(QProcess* processo) {
    QElapsedTimer espera;
    espera.start();
    while (!QFile::exists(pasta.filePath("pausa.paused"))) {
      if (processo->state() == QProcess::NotRunning || espera.elapsed() > 60000) {
        processo->kill();
        const Saida saida = Termina(processo);
        ADD_FAILURE() << "the host never came to its held statement: " << saida.err.toStdString();
        return false;
      }
      processo->waitForFinished(10);
    }
    return true;
  }
  void Solta() {
    QFile go(pasta.filePath("pausa.go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  }
  // The whole print on a copy of its own: its statement count, and the state it leaves in `esperado`.
  int Inteira(DemoNoServidor& demo, QString& esperado) {
    const QString contagem = pasta.filePath("contagem");
    const Saida inteira = Termina(Imprime(demo.Copia("inteira"), "inteira.txt", 0, contagem));
    EXPECT_EQ(inteira.codigo, 0) << inteira.err.toStdString();
    EXPECT_EQ(demo.Falhas("inteira").join("; ").toStdString(), "") << "after the whole print";
    esperado = demo.Estado("inteira", GetParam().numerosDoBanco);
    return LeArquivo(contagem).trimmed().toInt();
  }
  // After the print stopped on the copy: its exit and message, the invariants, nothing printed that was not
  // output; then the print run again to its end leaves `esperado`.
  void Confere(DemoNoServidor& demo, const QString& copia, const Saida& parada, const QString& celulas,
               const QString& antes, const QString& esperado) {
    EXPECT_EQ(parada.codigo, host::ExitFailed) << parada.err.toStdString();
    EXPECT_THAT(parada.err.toStdString(), HasSubstr(Perdida));
    EXPECT_EQ(demo.Falhas(copia).join("; ").toStdString(), "") << "after the cut";
    EXPECT_LE(Impressos(demo.Estado(copia)) - Impressos(antes), Relatorios(LeArquivo(pasta.filePath(celulas))))
        << "marked printed without its output";
    const Saida refeita = Termina(Imprime(demo.Conninfo(demo.Banco(copia)), "refeita.txt", 0));
    EXPECT_EQ(refeita.codigo, 0) << "run again: " << refeita.err.toStdString();
    EXPECT_EQ(demo.Falhas(copia).join("; ").toStdString(), "") << "run again";
    EXPECT_EQ(demo.Estado(copia, GetParam().numerosDoBanco).toStdString(), esperado.toStdString()) << "run again";
  }

  QTemporaryDir pasta;
};

// Cut at a quarter, half, three quarters of its statements and at its last: before the numbering, in it, in
// the output, in the state's write.
TEST_P(PrintCut, AConnectionCutByTheServerIsNamedAndTheRerunRestoresThePrint) {
  DemoNoServidor demo(ConninfoDoServidor(TALVO_PG_FOLDER), QStringLiteral("cut_") + GetParam().nome);
  QString esperado;
  const int enviados = Inteira(demo, esperado);
  ASSERT_GT(enviados, 4);
  for (const int pausa : {enviados / 4, enviados / 2, enviados * 3 / 4, enviados}) {
    SCOPED_TRACE(QStringLiteral("held before statement %1 of %2").arg(pausa).arg(enviados).toStdString());
    const QString copia = QString::number(pausa);
    const QString conninfo = demo.Copia(copia);
    const QString antes = demo.Estado(copia);
    const QString celulas = "parada" + copia + ".txt";
    QProcess* processo = Imprime(conninfo, celulas, pausa);
    ASSERT_TRUE(Detida(processo));
    const QStringList sessoes = demo.SessoesDoHost(copia);
    for (const QString& sessao : sessoes) demo.CortaSessao(sessao);
    Solta();
    const Saida parada = Termina(processo);
    EXPECT_EQ(sessoes.size(), 1) << "the host's sessions: " << sessoes.join(", ").toStdString();
    Confere(demo, copia, parada, celulas, antes, esperado);
    demo.Apaga(copia);
  }
}

// A server of the test's own stopped at once in the middle of the print and started again once the host has
// ended; a print started while it is down is told so.
TEST_P(PrintCut, AServerStoppedAtOnceIsNamedAndTheRerunRestoresThePrint) {
  QTemporaryDir servidor;
  const auto pgServer = [&](const char* o_que) {
    return QProcess::execute(TALVO_SOURCE_DIR "/tools/pg-server", {o_que, servidor.path()});
  };
  ASSERT_EQ(pgServer("start"), 0);
  // Stopped and removed however the test ends, after the copies are dropped.
  const std::shared_ptr<void> removido(nullptr, [&](void*) { pgServer("stop"); });
  {
    DemoNoServidor demo(ConninfoDoServidor(servidor.path()), QStringLiteral("stop_") + GetParam().nome);
    QString esperado;
    const int enviados = Inteira(demo, esperado);
    ASSERT_GT(enviados, 4);
    const QString conninfo = demo.Copia("parada");
    const QString antes = demo.Estado("parada");
    QProcess* processo = Imprime(conninfo, "parada.txt", enviados / 2);
    ASSERT_TRUE(Detida(processo));
    const int parou = pgServer("halt");
    Solta();
    ASSERT_EQ(parou, 0);
    const Saida parada = Termina(processo);
    const Saida fora = Executa({"print", GetParam().exportacao, "--db", conninfo, "--keys", GetParam().chaves,
                                "--cells", pasta.filePath("fora.txt")});
    EXPECT_EQ(fora.codigo, host::ExitFailed);
    EXPECT_THAT(fora.err.toStdString(), HasSubstr("down or unreachable"));
    ASSERT_EQ(pgServer("resume"), 0);
    demo.Reabre();
    Confere(demo, "parada", parada, "parada.txt", antes, esperado);
  }
}

INSTANTIATE_TEST_SUITE_P(Prints, PrintCut, ::testing::ValuesIn(Impressoes),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
