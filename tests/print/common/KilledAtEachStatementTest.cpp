// A print of the reference host on a server database, killed just before one of the statements it sends to
// the server, each time on a fresh copy of the same database: the server rolls back what the killed client
// left open, every invariant of the documents holds, and the same print run again to its end leaves what an
// uninterrupted print leaves. What a kill leaves on the server is what the print committed before it, so the
// print is killed before each statement where that can differ from the kill before the statement before:
// its first, each COMMIT (a transaction open, its locks held) and each statement after a COMMIT or after a
// write sent outside a transaction. A kill between two of these leaves what the one before it leaves.
#include "tests/print/common/DemoOnServer.h"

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

// The statements to be killed before, numbered from 1, of the whole print's statements as the counter
// logged them ("1 TEXT" inside a transaction, "0 TEXT" outside). Outside a transaction, a read, a
// transaction's start and a write of the session's private tables change nothing that outlives the client.
QList<int> PontosDeMorte(const QStringList& enviados) {
  static const QRegularExpression semEfeito(
      QStringLiteral("^(SELECT|BEGIN|ROLLBACK|(INSERT INTO|DELETE FROM|UPDATE) pg_temp\\.|CREATE TEMP)"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression commit(QStringLiteral("^COMMIT\\b"), QRegularExpression::CaseInsensitiveOption);
  QList<int> pontos{1};
  const auto antes = [&](int n) {
    if (n <= enviados.size() && pontos.last() != n) pontos << n;
  };
  for (int n = 1; n <= enviados.size(); ++n) {
    const QString texto = enviados[n - 1].mid(2);
    if (commit.match(texto).hasMatch()) {
      antes(n);
      antes(n + 1);
    } else if (enviados[n - 1].startsWith(u'0') && !semEfeito.match(texto).hasMatch()) {
      antes(n + 1);
    }
  }
  return pontos;
}

class KilledAtEachStatement : public ::testing::TestWithParam<Impressao> {
 protected:
  KilledAtEachStatement()
      : demo(ConninfoDoServidor(TALVO_PG_FOLDER), QStringLiteral("kill_") + GetParam().nome,
             [](db::Connection& modelo) {
               if (!GetParam().preparo.isEmpty()) modelo.Run(GetParam().preparo, SemParametros);
             }) {}

  static QString Copia(int rodada) { return QString::number(rodada); }

  // The print on the copy of `rodada`: killed before its statement `mata` (0: never), counting its
  // statements into `contagem` when one is named.
  QProcess* Inicia(int rodada, int mata, const QString& contagem = {}) {
    QProcessEnvironment ambiente = AmbienteDaMorte(pasta.path(), TALVO_KILL_AT_STATEMENT, "TALVO_KILL_AT_STATEMENT",
                                                   "TALVO_STATEMENT_COUNT", mata, contagem);
    if (!contagem.isEmpty()) ambiente.insert("TALVO_STATEMENT_LOG", contagem + ".log");
    auto* processo = new QProcess;
    processo->setProcessEnvironment(ambiente);
    processo->start(
        TALVO_BINARY_DIR "/host/talvoprint",
        {"print", GetParam().exportacao, "--db", demo.Conninfo(demo.Banco(Copia(rodada))), "--keys", GetParam().chaves,
         "--cells", pasta.filePath(QString("cells%1.txt").arg(rodada)), "--answer", "ok"});
    return processo;
  }
  QStringList Falhas(int rodada) { return demo.Falhas(Copia(rodada)); }
  QString Estado(int rodada) { return demo.Estado(Copia(rodada), !GetParam().novosNumerosDoBanco); }

  QTemporaryDir pasta;
  DemoNoServidor demo;
};

TEST_P(KilledAtEachStatement, LeavesEveryTransactionWholeOrUndoneAndTheRerunRestoresThePrint) {
  // The whole print first, counting its statements: what every killed print must end as once run again.
  demo.Copia(Copia(0));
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
    demo.Copia(Copia(-1));
    const QString antes = Estado(-1);
    demo.Apaga(Copia(-1));
    return antes;
  }()) << "the print writes back nothing";

  const QStringList registro = QString::fromUtf8(LeArquivo(contagem + ".log")).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(registro.size(), enviados);
  const QList<int> pontos = PontosDeMorte(registro);
  for (qsizetype primeira = 0; primeira < pontos.size(); primeira += Simultaneas) {
    const QList<int> lote = pontos.mid(primeira, Simultaneas);
    QVector<QProcess*> mortas;
    for (int n : lote) {
      demo.Copia(Copia(n));
      mortas << Inicia(n, n);
    }
    for (qsizetype i = 0; i < lote.size(); ++i) {
      const int n = lote[i];
      mortas[i]->waitForFinished(120000);
      EXPECT_EQ(mortas[i]->exitStatus(), QProcess::CrashExit) << "not killed at statement " << n << " of " << enviados;
      delete mortas[i];
      EXPECT_EQ(Falhas(n).join("; ").toStdString(), "") << "killed before statement " << n << " of " << enviados;
    }
    QVector<QProcess*> refeitas;
    for (int n : lote) refeitas << Inicia(n, 0);
    for (qsizetype i = 0; i < lote.size(); ++i) {
      const int n = lote[i];
      const Saida refeita = Termina(refeitas[i]);
      EXPECT_EQ(refeita.codigo, 0) << "run again after a kill at statement " << n << ": " << refeita.err.toStdString();
      EXPECT_EQ(Falhas(n).join("; ").toStdString(), "") << "run again after a kill before statement " << n;
      EXPECT_EQ(Estado(n).toStdString(), esperado.toStdString()) << "run again after a kill before statement " << n;
      demo.Apaga(Copia(n));
    }
  }
  std::cout << GetParam().nome << ": killed at " << pontos.size() << " of its " << enviados << " statements\n";
}

// Where a print's statements can leave what the server holds changed.
TEST(KillPoints, TheFirstStatementEachCommitAndWhatFollowsACommitOrAWriteOutsideATransaction) {
  EXPECT_EQ(PontosDeMorte({"0 CREATE TEMP TABLE DUAL (DUMMY varchar(1)); INSERT INTO", "0 SELECT 1",
                           "0 INSERT INTO pg_temp.CLAUSULA_IN(CHAVE) VALUES ($1)", "0 BEGIN ISOLATION LEVEL READ",
                           "1 LOCK TABLE TALVO_MAT.NOTA_SAIDA", "1 UPDATE TALVO_MAT.NOTA_SAIDA SET", "1 COMMIT",
                           "0 SELECT 1", "0 SELECT 2", "0 UPDATE TALVO_FIN.TITULO_RECEBER SET", "0 SELECT 3",
                           "0 BEGIN ISOLATION LEVEL READ", "1 INSERT INTO TALVO_MAT.NOTA_SAIDA", "1 COMMIT"}),
            (QList<int>{1, 7, 8, 11, 14}));
  EXPECT_EQ(PontosDeMorte({"0 SELECT 1", "0 SELECT 2"}), QList<int>{1});
  EXPECT_EQ(PontosDeMorte({"0 BEGIN", "1 COMMIT", "0 BEGIN", "1 COMMIT"}), (QList<int>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Prints, KilledAtEachStatement, ::testing::ValuesIn(Impressoes),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
