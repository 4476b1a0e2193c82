#pragma once
// The reference host run as the application runs it, on a demo database of its own in a temporary
// folder: prints, statements, and the cells the prints left in their files.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct Saida {
  int codigo = -1;
  QString out;
  QString err;
};

inline QProcess* Inicia(const QStringList& argumentos) {
  auto* processo = new QProcess;
  processo->start(TALVO_BINARY_DIR "/host/talvoprint", argumentos);
  return processo;
}

inline Saida Termina(QProcess* processo) {
  processo->waitForFinished(120000);
  Saida saida{processo->exitCode(), QString::fromUtf8(processo->readAllStandardOutput()),
              QString::fromUtf8(processo->readAllStandardError())};
  delete processo;
  return saida;
}

inline Saida Executa(const QStringList& argumentos) { return Termina(Inicia(argumentos)); }

class DemoHost : public ::testing::Test {
 protected:
  DemoHost() {
    const Saida demo = Executa({"demo-db", Banco()});
    EXPECT_EQ(demo.codigo, 0) << demo.err.toStdString();
  }
  QString Banco() const { return pasta.filePath("demo.db"); }
  QString Celulas(const QString& nome) const { return pasta.filePath(nome); }

  // One value of a statement run through the host.
  QString Sql(const QString& sql) {
    const Saida saida = Executa({"sql", "--db", Banco(), sql});
    EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
    const QStringList linhas = saida.out.split('\n', Qt::SkipEmptyParts);
    return linhas.size() > 1 ? linhas[1].trimmed() : QString();
  }
  // The texts of every report at a line and column, in the order the reports were closed.
  QStringList Textos(const QString& celulas, int linha, int coluna) {
    QFile arquivo(Celulas(celulas));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList textos;
    for (const QString& registro : QString::fromUtf8(arquivo.readAll()).split('\n')) {
      const QStringList campos = registro.split('\t');
      if (campos.size() >= 5 && campos[1].toInt() == linha && campos[2].toInt() == coluna) textos << campos[4];
    }
    return textos;
  }

  QTemporaryDir pasta;
};
