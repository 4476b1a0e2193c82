#pragma once
// The reference host run as the application runs it, on a demo database of its own in a temporary
// folder, or on the test run's server: prints, statements, and the cells the prints left in their files.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

#include "platform/db/Connection.h"
#include "standin/DbFixture.h"
#include "standin/server/ServerFixture.h"
#include "tests/Engines.h"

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

// The demo database as the host's demo-db makes it, made once for each build of the host (which holds
// the schema and the demo scripts) and copied into every test's own folder; an error text when the
// host could not make it.
inline QString ModeloDemo(QString* pasta) {
  static QString modelo, erro;
  static const bool feito = [] {
    const QFileInfo host(TALVO_BINARY_DIR "/host/talvoprint");
    const QString nome = QStringLiteral("demo-db-%1-%2").arg(host.lastModified().toMSecsSinceEpoch()).arg(host.size());
    const QDir testes(TALVO_BINARY_DIR "/tests");
    modelo = testes.filePath(nome);
    if (QFileInfo::exists(modelo)) return true;
    // Made aside and moved in whole: tests that run at once see no half-made copy.
    QTemporaryDir obra(modelo + "-XXXXXX");
    const Saida demo = Executa({"demo-db", obra.filePath("demo")});
    if (demo.codigo != 0) {
      erro = demo.err;
      return false;
    }
    if (!QDir().rename(obra.filePath("demo"), modelo) && !QFileInfo::exists(modelo)) {
      erro = "cannot keep the demo database in " + modelo;
      return false;
    }
    // The copies of earlier builds of the host.
    for (const QString& antigo : testes.entryList({"demo-db-*"}, QDir::Dirs))
      if (antigo != nome && !antigo.startsWith(nome + "-")) QDir(testes.filePath(antigo)).removeRecursively();
    return true;
  }();
  *pasta = modelo;
  return feito ? QString() : erro;
}

// The whole of a file; empty when there is none.
inline QByteArray LeArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Puts a copy of the demo database in `banco`; an error text when there is none.
inline QString CopiaDemo(const QString& banco) {
  QString modelo;
  const QString erro = ModeloDemo(&modelo);
  if (!erro.isEmpty()) return erro;
  if (!QDir().mkpath(banco)) return "cannot make " + banco;
  const QDir origem(modelo);
  for (const QString& arquivo : origem.entryList(QDir::Files))
    if (!QFile::copy(origem.filePath(arquivo), QDir(banco).filePath(arquivo))) return "cannot copy " + arquivo;
  return QString();
}

// The server's template of the demo, as the host's demo-db loads it, made once for each build of the host.
inline QString NomeDoModeloDoDemo() {
  const QFileInfo host(TALVO_BINARY_DIR "/host/talvoprint");
  return QStringLiteral("talvo_demo_%1_%2").arg(host.lastModified().toMSecsSinceEpoch()).arg(host.size());
}
inline void CarregaDemo(const QString& banco) {
  const Saida demo = Executa({"demo-db", banco});
  if (demo.codigo != 0) throw std::runtime_error("demo-db on the server: " + demo.err.toStdString());
}
// The template's name, made first on the server at `conninfo` when it is not there.
inline QString ModeloDoDemo(const QString& conninfo) {
  standin::EnsureTemplate(conninfo, NomeDoModeloDoDemo(), CarregaDemo);
  return NomeDoModeloDoDemo();
}
// A database of the test's own copied from the template, on the server whose conninfo is in the file
// `servidor`; dropped with the fixture.
inline std::unique_ptr<standin::ServerFixture> ModeloDoDemoNoServidor(const QString& servidor) {
  return std::make_unique<standin::ServerFixture>(servidor, NomeDoModeloDoDemo(), CarregaDemo);
}

class DemoHost : public ::testing::Test {
 protected:
  DemoHost() {
    const QString erro = CopiaDemo(Banco());
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
  }
  // The demo on `engine`: the server's is a database of its own on the server whose conninfo is in `servidor`.
  DemoHost(Engine engine, const QString& servidor) {
    const QString erro = engine == Engine::Sqlite ? CopiaDemo(Banco()) : QString();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    if (engine == Engine::Postgres) {
      servidor_ = ModeloDoDemoNoServidor(servidor);
      banco_ = servidor_->Conninfo();
    }
  }
  // The database as the host takes it: the folder, or the server database's conninfo.
  QString Banco() const { return banco_.isEmpty() ? pasta.filePath("demo.db") : banco_; }
  QString Celulas(const QString& nome) const { return pasta.filePath(nome); }

  // One value of a statement run through the host.
  QString Sql(const QString& sql) {
    const QStringList linhas = Coluna(sql);
    return linhas.isEmpty() ? QString() : linhas[0];
  }
  // The first column of every row of a statement in the application's dialect, in the order of its rows:
  // run on a connection of the test's own through the database layer and the stand-in the host runs with,
  // which costs a small part of a run of the host.
  QStringList Coluna(const QString& sql) {
    QStringList linhas;
    try {
      standin::InstallOnEveryConnection();
      const auto conexao = db::OpenConnection(Banco(), QStringLiteral("TALVO"));
      for (const auto& linha : conexao->Run(sql, [](const QString&) { return QVariant(); }).rows)
        linhas << (linha.isEmpty() ? QString() : linha[0].toString().trimmed());
    } catch (const std::exception& e) {
      ADD_FAILURE() << sql.toStdString() << ": " << e.what();
    }
    return linhas;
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
  // "line/column text" of every cell of every report the dump names `nome`, in the order they were placed.
  QStringList Nomeadas(const QString& celulas, const QString& nome) {
    QFile arquivo(Celulas(celulas));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList textos;
    for (const QString& registro : QString::fromUtf8(arquivo.readAll()).split('\n')) {
      const QStringList campos = registro.split('\t');
      if (campos.size() == 6 && campos[5] == nome) textos << campos[1] + "/" + campos[2] + " " + campos[4];
    }
    return textos;
  }

  QTemporaryDir pasta;

 private:
  std::unique_ptr<standin::ServerFixture> servidor_;
  QString banco_;
};

// The environment of a host killed by the counter `modulo` (preloaded) before its action `mata` (0: never),
// counting its actions into the file `contagem` when one is named; the variables named by the counter's
// prefix (`TALVO_KILL_AT_WRITE`, `TALVO_WRITE_COUNT`). A killed host leaves its runtime folder behind: it
// is made in `pasta`.
inline QProcessEnvironment AmbienteDaMorte(const QString& pasta, const char* modulo, const QString& variavelMata,
                                           const QString& variavelConta, int mata, const QString& contagem) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("XDG_RUNTIME_DIR", pasta);
  if (mata > 0 || !contagem.isEmpty()) {
    ambiente.insert("LD_PRELOAD", modulo);
    // Under the address sanitizer the shim comes before its run time, which must be told to let it.
    ambiente.insert("ASAN_OPTIONS", "verify_asan_link_order=0:" + ambiente.value("ASAN_OPTIONS"));
  }
  if (mata > 0) ambiente.insert(variavelMata, QString::number(mata));
  if (!contagem.isEmpty()) ambiente.insert(variavelConta, contagem);
  return ambiente;
}
