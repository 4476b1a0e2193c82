// A print of the reference host on a server database, killed just before one of the statements it sends to
// the server, once for every statement the print sends, each time on a fresh copy of the same database: the
// server rolls back what the killed client left open, every invariant of the documents holds, and the same
// print run again to its end leaves what an uninterrupted print leaves.
#include "platform/db/postgres/PgConnection.h"
#include "standin/server/ServerSession.h"
#include "tests/print/common/DemoHost.h"
#include "tests/print/common/PrintInvariants.h"

#include <unistd.h>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <iostream>

namespace {

struct Impressao {
  const char* nome;
  QString exportacao;
  QString chaves;
  QString preparo;  // run on the demo database before the print (the application's dialect)
  // A run of slips binds its bank numbers before its output and a run again draws new ones: the rerun's
  // titles hold numbers of their own, not the whole print's.
  bool novosNumerosDoBanco = false;
};

std::ostream& operator<<(std::ostream& os, const Impressao& i) { return os << i.nome; }

const Impressao Impressoes[] = {
    {"fendris", "ex_ImpressaoNotaSaidaFendris", "1001,1003", ""},
    {"quelbra", "ex_impressao_nota_saida_quelbra", "1001,1003", ""},
    {"caldrixnorte", "ex_impressao_nota_devolucao_caldrixnorte", "801", ""},
    {"bancodobrasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", "10011,10012,10013", "", true},
    // Their numbers taken away: the edition draws them at print, in the order of the invoices.
    {"palquena", "ex_impressao_nota_avulsa_palquena", "2001,2002",
     "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA IN (2001, 2002)"},
};

// Runs started at once: each on a database of its own.
const int Simultaneas = std::max(2, QThread::idealThreadCount());

QString Servidor() {
  QFile arquivo(TALVO_PG_FOLDER "/conninfo");
  return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()).trimmed() : QString();
}

const db::Binder Nenhum = [](const QString&) { return QVariant(); };

class KilledAtEachStatement : public ::testing::TestWithParam<Impressao> {
 protected:
  KilledAtEachStatement() : admin(Servidor()) {
    prefixo = QStringLiteral("talvo_kill_%1_%2").arg(getpid()).arg(GetParam().nome);
    admin.Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(standin::QuotedName(Modelo())));
    const Saida demo = Executa({"demo-db", Conninfo(Modelo())});
    EXPECT_EQ(demo.codigo, 0) << demo.err.toStdString();
    if (!GetParam().preparo.isEmpty())
      db::PgConnection::Open(Conninfo(Modelo()), "TALVO")->Run(GetParam().preparo, Nenhum);
  }
  ~KilledAtEachStatement() override {
    for (const QString& banco : feitos)
      admin.Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(standin::QuotedName(banco)));
  }

  QString Modelo() { return prefixo + "_modelo"; }
  QString Banco(int rodada) { return prefixo + QString("_%1").arg(rodada); }
  QString Conninfo(const QString& banco) { return Servidor() + " dbname=" + banco; }

  // A database of its own for `rodada`, copied from the loaded demo.
  void Copia(int rodada) {
    admin.Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                  .arg(standin::QuotedName(Banco(rodada)), standin::QuotedName(Modelo())));
    feitos << Banco(rodada);
  }
  void Apaga(int rodada) {
    admin.Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(standin::QuotedName(Banco(rodada))));
    feitos.removeAll(Banco(rodada));
  }

  // The print on the database of `rodada`: killed before its statement `mata` (0: never), counting its
  // statements into `contagem` when one is named.
  QProcess* Inicia(int rodada, int mata, const QString& contagem = {}) {
    const QProcessEnvironment ambiente = AmbienteDaMorte(
        pasta.path(), TALVO_KILL_AT_STATEMENT, "TALVO_KILL_AT_STATEMENT", "TALVO_STATEMENT_COUNT", mata, contagem);
    auto* processo = new QProcess;
    processo->setProcessEnvironment(ambiente);
    processo->start(TALVO_BINARY_DIR "/host/talvoprint",
                    {"print", GetParam().exportacao, "--db", Conninfo(Banco(rodada)), "--keys", GetParam().chaves,
                     "--cells", pasta.filePath(QString("cells%1.txt").arg(rodada)), "--answer", "ok"});
    return processo;
  }

  QStringList Falhas(int rodada) {
    auto conexao = db::PgConnection::Open(Conninfo(Banco(rodada)), "TALVO");
    return FalhasDoEstado([&](const QString& sql) {
      const db::ResultSet r = conexao->Run(sql, Nenhum);
      return r.rows.isEmpty() ? QVariant() : r.rows[0][0];
    });
  }
  QString Estado(int rodada) {
    auto conexao = db::PgConnection::Open(Conninfo(Banco(rodada)), "TALVO");
    QString estado = EstadoDosDocumentos([&](const QString& sql) {
      QStringList coluna;
      for (const auto& linha : conexao->Run(sql, Nenhum).rows) coluna << linha[0].toString();
      return coluna;
    });
    if (GetParam().novosNumerosDoBanco) {
      // Which titles hold a bank number, not which number.
      const qsizetype titulos = estado.lastIndexOf(" / ");
      estado = estado.left(titulos) + estado.mid(titulos).replace(QRegularExpression(":\\d+"), ":N");
    }
    return estado;
  }

  standin::ServerSession admin;
  QString prefixo;
  QStringList feitos{Modelo()};
  QTemporaryDir pasta;
};

TEST_P(KilledAtEachStatement, LeavesEveryTransactionWholeOrUndoneAndTheRerunRestoresThePrint) {
  // The whole print first, counting its statements: what every killed print must end as once run again.
  Copia(0);
  const QString contagem = pasta.filePath("contagem");
  const Saida inteira = Termina(Inicia(0, 0, contagem));
  ASSERT_EQ(inteira.codigo, 0) << inteira.err.toStdString();
  QFile arquivo(contagem);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const int enviados = arquivo.readAll().trimmed().toInt();
  ASSERT_GT(enviados, 0);
  EXPECT_EQ(Falhas(0).join("; ").toStdString(), "") << "after the whole print";
  const QString esperado = Estado(0);
  EXPECT_NE(esperado, [&] {
    Copia(-1);
    const QString antes = Estado(-1);
    Apaga(-1);
    return antes;
  }()) << "the print writes back nothing";

  for (int primeira = 1; primeira <= enviados; primeira += Simultaneas) {
    const int ultima = std::min(enviados, primeira + Simultaneas - 1);
    QVector<QProcess*> mortas;
    for (int n = primeira; n <= ultima; ++n) {
      Copia(n);
      mortas << Inicia(n, n);
    }
    for (int n = primeira; n <= ultima; ++n) {
      QProcess* morta = mortas[n - primeira];
      morta->waitForFinished(120000);
      EXPECT_EQ(morta->exitStatus(), QProcess::CrashExit) << "not killed at statement " << n << " of " << enviados;
      delete morta;
      EXPECT_EQ(Falhas(n).join("; ").toStdString(), "") << "killed before statement " << n << " of " << enviados;
    }
    QVector<QProcess*> refeitas;
    for (int n = primeira; n <= ultima; ++n) refeitas << Inicia(n, 0);
    for (int n = primeira; n <= ultima; ++n) {
      const Saida refeita = Termina(refeitas[n - primeira]);
      EXPECT_EQ(refeita.codigo, 0) << "run again after a kill at statement " << n << ": " << refeita.err.toStdString();
      EXPECT_EQ(Falhas(n).join("; ").toStdString(), "") << "run again after a kill before statement " << n;
      EXPECT_EQ(Estado(n).toStdString(), esperado.toStdString()) << "run again after a kill before statement " << n;
      Apaga(n);
    }
  }
  std::cout << GetParam().nome << ": killed at each of " << enviados << " statements\n";
}

INSTANTIATE_TEST_SUITE_P(Prints, KilledAtEachStatement, ::testing::ValuesIn(Impressoes),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
