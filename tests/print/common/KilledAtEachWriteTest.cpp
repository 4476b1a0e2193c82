// A print of the reference host killed just before one of its writes to the database's files, once for
// every write the print makes, each time on a fresh copy of the same database, then moved to another
// folder: wherever it stops, each transaction shows in every schema it wrote or in none, and the same
// print run again to its end leaves what an uninterrupted print leaves.
#include "standin/DbFixture.h"
#include "tests/print/common/DemoHost.h"
#include "tests/print/common/PrintInvariants.h"

#include <QCryptographicHash>
#include <QProcessEnvironment>
#include <QSet>
#include <QThread>
#include <iostream>

namespace {

struct Impressao {
  const char* nome;
  QString exportacao;
  QString chaves;
  QString preparo;  // run on the demo database before the print (SQLite's own dialect)
};

std::ostream& operator<<(std::ostream& os, const Impressao& i) { return os << i.nome; }

const Impressao Impressoes[] = {
    {"fendris", "ex_ImpressaoNotaSaidaFendris", "1001,1003", ""},
    {"quelbra", "ex_impressao_nota_saida_quelbra", "1001,1003", ""},
    {"caldrixnorte", "ex_impressao_nota_devolucao_caldrixnorte", "801", ""},
    // Their numbers taken away: the edition draws them at print.
    {"palquena", "ex_impressao_nota_avulsa_palquena", "2001,2002",
     "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2002)"},
};

// Runs started at once: each on a copy of its own.
const int Simultaneas = std::max(2, QThread::idealThreadCount());

// A kill ends the process, not the machine: what the process handed to the system stays, so the copies
// live in memory where the system has room for them, and the syncs of several hundred runs cost nothing.
QString PastaDasCopias() {
  const QString memoria = QStringLiteral("/dev/shm");
  return QFileInfo(memoria).isDir() && QFileInfo(memoria).isWritable() ? memoria + "/talvo-kill-XXXXXX"
                                                                       : QDir::tempPath() + "/talvo-kill-XXXXXX";
}

QStringList Falhas(const QString& banco) {
  standin::DbFixture db("TALVO", banco);
  return FalhasDoEstado([&](const QString& sql) { return db.Value(sql); });
}

QString Estado(const QString& banco) {
  standin::DbFixture db("TALVO", banco);
  return EstadoDosDocumentos([&](const QString& sql) { return db.Column(sql); });
}

// The bytes of the database's file, once a connection has recovered what a kill left and closed (the
// log is then copied into the file and emptied).
QByteArray Conteudo(const QString& banco) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QString& arquivo : QDir(banco).entryList({"*.db"}, QDir::Files, QDir::Name)) {
    QFile f(QDir(banco).filePath(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    hash.addData(arquivo.toUtf8());
    hash.addData(f.readAll());
  }
  return hash.result();
}

void Copia(const QString& de, const QString& para) {
  QDir().mkpath(para);
  for (const QString& arquivo : QDir(de).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(QDir(de).filePath(arquivo), QDir(para).filePath(arquivo))) << arquivo.toStdString();
}

class KilledAtEachWrite : public ::testing::TestWithParam<Impressao> {
 protected:
  KilledAtEachWrite() {
    const QString erro = CopiaDemo(Modelo());
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    if (!GetParam().preparo.isEmpty()) standin::DbFixture("TALVO", Modelo()).RunScript(GetParam().preparo);
  }

  QString Modelo() const { return pasta.filePath("modelo.db"); }
  QString Banco(int rodada) const { return pasta.filePath(QString("rodada%1/demo.db").arg(rodada)); }
  // Where a print is killed; the folder is then moved to Banco(rodada), as a person may move it.
  QString Morta(int rodada) const { return pasta.filePath(QString("rodada%1/morta.db").arg(rodada)); }

  // The print on the database of `rodada`: killed before its write `mata` (0: never), counting its writes
  // into `contagem` when one is named.
  QProcess* Inicia(int rodada, int mata, const QString& contagem = {}, const QString& banco = {}) {
    const QProcessEnvironment ambiente =
        AmbienteDaMorte(pasta.path(), TALVO_KILL_AT_WRITE, "TALVO_KILL_AT_WRITE", "TALVO_WRITE_COUNT", mata, contagem);
    auto* processo = new QProcess;
    processo->setProcessEnvironment(ambiente);
    processo->start(
        TALVO_BINARY_DIR "/host/talvoprint",
        {"print", GetParam().exportacao, "--db", banco.isEmpty() ? Banco(rodada) : banco, "--keys", GetParam().chaves,
         "--cells", pasta.filePath(QString("rodada%1/cells.txt").arg(rodada)), "--answer", "ok"});
    return processo;
  }

  QTemporaryDir pasta{PastaDasCopias()};
};

TEST_P(KilledAtEachWrite, LeavesEveryTransactionWholeOrUndone) {
  // The whole print first, counting its writes: what every killed print must end as once run again.
  Copia(Modelo(), Banco(0));
  const QString contagem = pasta.filePath("contagem");
  const Saida inteira = Termina(Inicia(0, 0, contagem));
  ASSERT_EQ(inteira.codigo, 0) << inteira.err.toStdString();
  QFile arquivo(contagem);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const int escritas = arquivo.readAll().trimmed().toInt();
  ASSERT_GT(escritas, 0);
  EXPECT_EQ(Falhas(Banco(0)).join("; ").toStdString(), "") << "after the whole print";
  const QString esperado = Estado(Banco(0));

  // Kills that leave the same bytes (a commit cut short leaves what stood before) leave the same print to run
  // again: it runs once for each of them.
  QSet<QByteArray> vistos;
  for (int primeira = 1; primeira <= escritas; primeira += Simultaneas) {
    const int ultima = std::min(escritas, primeira + Simultaneas - 1);
    QVector<QProcess*> mortas;
    for (int n = primeira; n <= ultima; ++n) {
      Copia(Modelo(), Morta(n));
      mortas << Inicia(n, n, {}, Morta(n));
    }
    QVector<int> novas;
    for (int n = primeira; n <= ultima; ++n) {
      QProcess* morta = mortas[n - primeira];
      morta->waitForFinished(120000);
      // A print that ends by itself made fewer writes than the whole one: a kill point would be skipped.
      EXPECT_EQ(morta->exitStatus(), QProcess::CrashExit) << "not killed at write " << n << " of " << escritas;
      delete morta;
      // Moved before it opens again: its log is found by its name beside the database.
      ASSERT_TRUE(QDir().rename(Morta(n), Banco(n)));
      EXPECT_EQ(Falhas(Banco(n)).join("; ").toStdString(), "") << "killed before write " << n << " of " << escritas;
      if (!vistos.contains(Conteudo(Banco(n)))) {
        vistos.insert(Conteudo(Banco(n)));
        novas << n;
      }
    }
    QVector<QProcess*> refeitas;
    for (int n : std::as_const(novas)) refeitas << Inicia(n, 0);
    for (int i = 0; i < novas.size(); ++i) {
      const int n = novas[i];
      const Saida refeita = Termina(refeitas[i]);
      EXPECT_EQ(refeita.codigo, 0) << "run again after a kill at write " << n << ": " << refeita.err.toStdString();
      EXPECT_EQ(Falhas(Banco(n)).join("; ").toStdString(), "") << "run again after a kill before write " << n;
      EXPECT_EQ(Estado(Banco(n)), esperado) << "run again after a kill before write " << n;
    }
    for (int n = primeira; n <= ultima; ++n) QDir(pasta.filePath(QString("rodada%1").arg(n))).removeRecursively();
  }
  std::cout << GetParam().nome << ": killed at each of " << escritas << " writes, " << vistos.size()
            << " states run again\n";
}

INSTANTIATE_TEST_SUITE_P(Prints, KilledAtEachWrite, ::testing::ValuesIn(Impressoes),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
