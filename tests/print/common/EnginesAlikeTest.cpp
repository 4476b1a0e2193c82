// Every row of the demo table printed from the same demo on the embedded database and on a server database:
// the host gives the same answer, the prints hold the same cells and lines, and every table of the stand-in
// holds the same rows after it (numbers, states, bank numbers, print dates, sequences); only the time of day
// the print read may differ.
#include "standin/server/ServerSession.h"
#include "tests/print/common/DemoExports.h"
#include "tests/print/common/DemoHost.h"

#include <QRegularExpression>

namespace {

using demo_exports::Demo;
using standin::ServerSession;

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
  EnginesAlike()
      : servidor(ModeloDoDemoNoServidor(TALVO_PG_FOLDER "/conninfo")), erro(CopiaDemo(pasta.filePath("demo.db"))) {}

  // The two databases, the embedded one first.
  QStringList Bancos() const { return {pasta.filePath("demo.db"), servidor->Conninfo()}; }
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

  QTemporaryDir pasta;
  std::unique_ptr<standin::ServerFixture> servidor;
  QString erro;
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
    const QString noServidor = SemHora(QString::fromUtf8(LeArquivo(pasta.filePath(QString("%1%2").arg(saida, "1")))));
    EXPECT_EQ(noServidor.toStdString(), embutido.toStdString()) << saida << " differ";
  }
  const QStringList tabelas = Tabelas(servidor->Session());
  ASSERT_FALSE(tabelas.isEmpty());
  EXPECT_EQ(Linhas(1, tabelas).join('\n').toStdString(), Linhas(0, tabelas).join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryExport, EnginesAlike, ::testing::ValuesIn(demo_exports::Tabela), demo_exports::Nome);

}  // namespace
