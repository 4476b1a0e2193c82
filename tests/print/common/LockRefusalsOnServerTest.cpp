// The server's refusals of a print's locks, through the reference host: a lock another session holds past the
// wait's limit, and a deadlock with a session that takes the locks the other way round. Each gets a message
// of its own that names the cause, the host ends failed, and nothing of the print is written.
#include "host/Commands.h"
#include "tests/print/common/DemoOnServer.h"

#include <gmock/gmock.h>
#include <QElapsedTimer>
#include <future>

using ::testing::HasSubstr;

namespace {

struct Trava {
  const char* nome;
  QString exportacao;
  QString chaves;
  QString tabela;  // what the print's numbering locks first
  QString linha;   // a write to a row the print writes under that lock
};

std::ostream& operator<<(std::ostream& os, const Trava& t) { return os << t.nome; }

const Trava Travas[] = {
    {"fendris", "ex_ImpressaoNotaSaidaFendris", "1001", "TALVO_MAT.NOTA_SAIDA_SEQUENCIA",
     "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = SITUACAO WHERE SEQUENCIAL_NOTA_SAIDA = 1001"},
    {"bancodobrasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", "10011", "TALVO_FIN.ESPECIE_COBRANCA",
     "UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO = SITUACAO WHERE SEQUENCIAL_TITULO_RECEBER = 10011"},
};

class LockRefusals : public ::testing::TestWithParam<Trava> {
 protected:
  LockRefusals()
      : demo(ConninfoDoServidor(TALVO_PG_FOLDER), QStringLiteral("locks_") + GetParam().nome),
        conninfo(demo.Copia("travada")), antes(demo.Estado("travada")),
        outra(db::PgConnection::Open(conninfo, "TALVO")) {}

  QProcess* Imprime() {
    auto* processo = new QProcess;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("XDG_RUNTIME_DIR", pasta.path());
    processo->setProcessEnvironment(ambiente);
    processo->start(TALVO_BINARY_DIR "/host/talvoprint",
                    {"print", GetParam().exportacao, "--db", conninfo, "--keys", GetParam().chaves, "--cells",
                     pasta.filePath("cells.txt"), "--answer", "ok"});
    return processo;
  }
  void NadaEscrito() {
    EXPECT_EQ(demo.Estado("travada").toStdString(), antes.toStdString()) << "nothing of the print written";
    EXPECT_EQ(demo.Falhas("travada").join("; ").toStdString(), "");
  }

  QTemporaryDir pasta;
  DemoNoServidor demo;
  QString conninfo, antes;
  std::unique_ptr<db::PgConnection> outra;  // the other workstation's session
};

TEST_P(LockRefusals, ALockHeldPastTheWaitsLimitIsNamed) {
  outra->StartTransaction();
  outra->Run("LOCK TABLE " + GetParam().tabela + " IN EXCLUSIVE MODE", SemParametros);
  QElapsedTimer espera;
  espera.start();
  const Saida saida = Termina(Imprime());
  EXPECT_GE(espera.elapsed(), 10000) << "the session's limit";
  EXPECT_EQ(saida.codigo, host::ExitFailed) << saida.err.toStdString();
  EXPECT_THAT(saida.err.toStdString(), HasSubstr(QStringLiteral("LOCK TABLE %1: locked by another session; gave up "
                                                                "after 10 s")
                                                     .arg(GetParam().tabela)
                                                     .toStdString()));
  NadaEscrito();
  outra->Rollback();
}

// The other session holds a row the print writes, the print waits for it under its first lock, then the other
// asks for that lock: the server finds the deadlock when the print's wait, the older, reaches its check, and
// rolls the print's transaction back.
TEST_P(LockRefusals, ADeadlockWithASessionThatLocksTheOtherWayRoundIsNamed) {
  outra->StartTransaction();
  outra->Run(GetParam().linha, SemParametros);
  QProcess* processo = Imprime();
  QElapsedTimer espera;
  espera.start();
  while (demo.EsperandoLock("travada") == 0 && processo->state() != QProcess::NotRunning && espera.elapsed() < 60000)
    processo->waitForFinished(10);
  if (demo.EsperandoLock("travada") != 1) {
    processo->kill();
    const Saida saida = Termina(processo);
    FAIL() << "the print never waited for the row: " << saida.err.toStdString();
  }
  std::future<void> trava = std::async(
      std::launch::async, [&] { outra->Run("LOCK TABLE " + GetParam().tabela + " IN EXCLUSIVE MODE", SemParametros); });
  const Saida saida = Termina(processo);
  trava.get();
  EXPECT_EQ(saida.codigo, host::ExitFailed) << saida.err.toStdString();
  EXPECT_THAT(saida.err.toStdString(),
              HasSubstr("deadlock: this session and another waited for each other's locks, and the server rolled "
                        "this session's transaction back; nothing of it was written"));
  outra->Rollback();
  NadaEscrito();
}

INSTANTIATE_TEST_SUITE_P(Prints, LockRefusals, ::testing::ValuesIn(Travas),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
