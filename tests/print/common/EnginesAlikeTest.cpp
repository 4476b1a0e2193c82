// Every row of the demo table printed from the same demo on the embedded database and on a server database:
// the host gives the same answer, the prints hold the same cells and lines, and every table of the stand-in
// holds the same rows after it (numbers, states, bank numbers, print dates, sequences); only the time of day
// the print read may differ.
#include "standin/server/ServerSession.h"
#include "tests/print/common/DemoExports.h"
#include "tests/print/common/DemoHost.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>

namespace {

using demo_exports::Demo;
using standin::QuotedName;
using standin::ServerSession;

QString Servidor() {
  QFile arquivo(TALVO_PG_FOLDER "/conninfo");
  return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()).trimmed() : QString();
}

// The demo on the server as the host's demo-db loads it, made once for each build of the host: under a lock
// that the test programs running at once share, loaded under a name of its own and renamed when whole.
// An error text when the host could not load it.
QString ModeloNoServidor(ServerSession& admin, QString* nome) {
  const QFileInfo host(TALVO_BINARY_DIR "/host/talvoprint");
  *nome = QStringLiteral("talvo_demo_%1_%2").arg(host.lastModified().toMSecsSinceEpoch()).arg(host.size());
  const QString trava = QStringLiteral("SELECT pg_advisory%1(hashtext('talvo demo template'))");
  admin.Run(trava.arg("_lock"));
  QString erro;
  if (admin.Value("SELECT count(*) FROM pg_database WHERE datname = $1", {*nome}).toInt() == 0) {
    const QString obra = *nome + "_obra";
    admin.Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuotedName(obra)));
    admin.Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(QuotedName(obra)));
    const Saida demo = Executa({"demo-db", Servidor() + " dbname=" + obra});
    if (demo.codigo == 0) {
      admin.Run(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(QuotedName(obra), QuotedName(*nome)));
      admin.Run(QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true").arg(QuotedName(*nome)));
    } else {
      erro = demo.err;
    }
  }
  admin.Run(trava.arg("_unlock"));
  return erro;
}

// The tables of the stand-in, as the server's catalog names them.
QStringList Tabelas(ServerSession& banco) {
  QStringList tabelas;
  for (const auto& linha : banco.Rows("SELECT upper(table_schema || '.' || table_name) FROM information_schema.tables"
                                      " WHERE table_schema LIKE 'talvo%' AND table_type = 'BASE TABLE' ORDER BY 1"))
    tabelas << linha[0].toString();
  return tabelas;
}

// The time of day the host or the server read while printing; the date is the same on both.
QString SemHora(QString texto) {
  static const QRegularExpression hora(QStringLiteral("\\b\\d\\d:\\d\\d(:\\d\\d)?\\b"));
  return texto.replace(hora, QStringLiteral("hh:mm"));
}

class EnginesAlike : public ::testing::TestWithParam<Demo> {
 protected:
  EnginesAlike() : admin(Servidor()) {
    static std::atomic<int> contador{0};
    servidor = QStringLiteral("talvo_alike_%1_%2").arg(getpid()).arg(++contador);
    QString modelo;
    erro = ModeloNoServidor(admin, &modelo);
    if (erro.isEmpty()) erro = CopiaDemo(pasta.filePath("demo.db"));
    if (!erro.isEmpty()) return;
    admin.Run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                  .arg(QuotedName(servidor), QuotedName(modelo)));
    feito = true;
  }
  ~EnginesAlike() override {
    if (feito) admin.Run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(QuotedName(servidor)));
  }

  // The two databases, the embedded one first.
  QStringList Bancos() const { return {pasta.filePath("demo.db"), Servidor() + " dbname=" + servidor}; }
  // The host's messages with the database it was given named alike.
  QString SemBanco(QString texto, int banco) const { return texto.replace(Bancos()[banco], "DB"); }

  // Every row of every table, each line led by its table's name, in one order on both engines.
  QStringList Linhas(int banco, const QStringList& tabelas) {
    QStringList selects;
    for (const QString& tabela : tabelas) selects << QStringLiteral("SELECT '%1' TABELA, T.* FROM %1 T;").arg(tabela);
    const Saida saida = Executa({"sql", "--db", Bancos()[banco], selects.join('\n')});
    EXPECT_EQ(saida.codigo, 0) << SemBanco(saida.err, banco).toStdString();
    QStringList linhas = SemHora(saida.out).split('\n', Qt::SkipEmptyParts);
    linhas.sort();
    return linhas;
  }

  ServerSession admin;
  QString servidor;
  QString erro;
  bool feito = false;
  QTemporaryDir pasta;
};

TEST_P(EnginesAlike, PrintsTheSameAndWritesBackTheSame) {
  ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
  const Demo& d = GetParam();
  // Both prints at once: each on its own database.
  QVector<QProcess*> impressoes;
  for (int banco = 0; banco < 2; ++banco)
    impressoes << Inicia(QStringList{"print", d.exportacao, "--db", Bancos()[banco], "--cells",
                                     pasta.filePath(QString("cells%1").arg(banco)), "--text",
                                     pasta.filePath(QString("text%1").arg(banco))} +
                         QString::fromLatin1(d.argumentos).split(' ', Qt::SkipEmptyParts));
  QVector<Saida> saidas;
  for (QProcess* impressao : impressoes) saidas << Termina(impressao);
  EXPECT_EQ(saidas[1].codigo, saidas[0].codigo) << saidas[1].err.toStdString();
  EXPECT_EQ(SemBanco(saidas[1].err, 1).toStdString(), SemBanco(saidas[0].err, 0).toStdString());
  for (const char* saida : {"cells", "text"}) {
    const QString embutido = SemHora(QString::fromUtf8(LeArquivo(pasta.filePath(QString("%1%2").arg(saida, "0")))));
    const QString servidor = SemHora(QString::fromUtf8(LeArquivo(pasta.filePath(QString("%1%2").arg(saida, "1")))));
    EXPECT_EQ(servidor.toStdString(), embutido.toStdString()) << saida << " differ";
  }
  ServerSession copia(Servidor(), servidor);
  const QStringList tabelas = Tabelas(copia);
  ASSERT_FALSE(tabelas.isEmpty());
  EXPECT_EQ(Linhas(1, tabelas).join('\n').toStdString(), Linhas(0, tabelas).join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryExport, EnginesAlike, ::testing::ValuesIn(demo_exports::Tabela), demo_exports::Nome);

}  // namespace
