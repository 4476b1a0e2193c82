// A long print killed at random points: whenever it stops, no fiscal number is lost, repeated or left
// half-written, and the next print takes the numbered invoices up where it stopped.
#include "standin/DbFixture.h"
#include "tests/print/common/DemoHost.h"

#include <signal.h>
#include <QElapsedTimer>
#include <QThread>
#include <random>

namespace {

constexpr int Notas = 150;

class KilledPrint : public DemoHost {
 protected:
  KilledPrint() {
    // Copies of demo invoice 1001, not yet numbered.
    standin::DbFixture db("TALVO", Banco());
    db.CopyRows("TALVO_MAT.NOTA_SAIDA", "t.SEQUENCIAL_NOTA_SAIDA = 1001", {{"SEQUENCIAL_NOTA_SAIDA", "5000 + k.i"}},
                QString(", (WITH RECURSIVE k(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM k WHERE i < %1) "
                        "SELECT i FROM k) k")
                    .arg(Notas));
    for (int i = 1; i <= Notas; ++i) chaves << QString::number(5000 + i);
  }

  QStringList Imprime() const {
    return {"print",   "ex_impressao_nota_saida_zendolo",
            "--db",    Banco(),
            "--keys",  chaves.join(','),
            "--cells", Celulas("cells.txt")};
  }

  // Read on a connection of its own, as another workstation sees the database.
  int Inteiro(const QString& sql) { return standin::DbFixture("TALVO", Banco()).Value(sql).toInt(); }

  // The invariants of company 1's numbers at any moment.
  void ConfereNumeros(const char* momento) {
    const int sequencia = Inteiro("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(Inteiro("SELECT COUNT(NOTA_SAIDA) - COUNT(DISTINCT NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA "
                      "WHERE CODIGO_EMPRESA = 1"),
              0)
        << momento << ": a number on two invoices";
    EXPECT_EQ(Inteiro("SELECT MAX(NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1"), sequencia)
        << momento << ": the sequence is the highest number held";
    // Every number issued since the demo's last one is on exactly one invoice.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND NOTA_SAIDA > 1237"),
              sequencia - 1237)
        << momento << ": a number issued and lost";
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND "
                      "(NOTA_SAIDA IS NULL OR SERIE IS NULL OR ESPECIE IS NULL)"),
              0)
        << momento << ": an invoice half-written";
  }

  QStringList chaves;
};

TEST_F(KilledPrint, NoNumberIsLostRepeatedOrHalfWritten) {
  std::mt19937 sorteio(29);
  std::uniform_int_distribution<int> espera(30, 400);
  for (int rodada = 0; rodada < 4; ++rodada) {
    QProcess* impressao = Inicia(Imprime());
    ASSERT_TRUE(impressao->waitForStarted());
    QThread::msleep(espera(sorteio));
    ::kill(pid_t(impressao->processId()), SIGKILL);
    Termina(impressao);
    ConfereNumeros("after a kill");
  }
  const int antes = Inteiro("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");

  QFile::remove(Celulas("cells.txt"));
  const Saida inteira = Executa(Imprime());
  ASSERT_EQ(inteira.codigo, 0) << inteira.err.toStdString();
  ConfereNumeros("after the whole print");
  // The invoices numbered by the killed prints came out under those numbers: nothing drawn twice.
  EXPECT_GE(antes, 1237);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN 5001 AND 5150 AND "
                    "SITUACAO = 'I'"),
            Notas);
  EXPECT_EQ(Inteiro("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"),
            1237 + Notas);
  const QStringList numeros = Textos("cells.txt", 4, 106);
  EXPECT_EQ(numeros.size(), Notas) << numeros.join(' ').toStdString();
}

}  // namespace
