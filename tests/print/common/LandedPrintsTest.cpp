// Every export prints, for every demo document, the cells the fixtures in landed/golden hold: the dumps
// were taken with tests/print/common/landed/take_dumps.sh from the version before the print house was
// made one, so a change of the shared code that moves, drops or adds a cell anywhere fails here. A
// missing fixture fails too. The time of day a print reads from the clock is the one cell compared
// by its shape only.
#include "tests/print/common/DemoHost.h"

#include <QRegularExpression>
#include <QTextStream>
#include <vector>

namespace {

struct Caso {
  QString nome;
  QString exportacao;
  QStringList argumentos;
};

const QString Pasta = QStringLiteral(TALVO_SOURCE_DIR "/tests/print/common/landed");

std::vector<Caso> Casos() {
  std::vector<Caso> casos;
  QFile arquivo(Pasta + "/cases.txt");
  if (!arquivo.open(QIODevice::ReadOnly)) return casos;
  for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split('\n')) {
    if (linha.isEmpty() || linha.startsWith('#')) continue;
    const QStringList campos = linha.split('\t');
    if (campos.size() != 3) continue;
    casos.push_back({campos[0], campos[1], campos[2].split(' ', Qt::SkipEmptyParts)});
  }
  return casos;
}

QByteArray Le(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QString SemHora(const QByteArray& celulas) {
  static const QRegularExpression hora(QStringLiteral("\t\\d\\d:\\d\\d:\\d\\d$"), QRegularExpression::MultilineOption);
  return QString::fromUtf8(celulas).replace(hora, QStringLiteral("\thh:nn:ss"));
}

class LandedPrints : public ::testing::TestWithParam<Caso> {
 protected:
  LandedPrints() {
    const QString grava = pasta.filePath("grava");
    QFile script(grava);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nfor last; do :; done\ncat \"$last\" >>\"$TALVO_DUMP_RAW\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    qputenv("TALVO_TEXT_PRINTER_COMMAND", grava.toUtf8());
    qputenv("TALVO_DUMP_RAW", pasta.filePath("raw").toUtf8());
  }
  ~LandedPrints() override {
    qunsetenv("TALVO_TEXT_PRINTER_COMMAND");
    qunsetenv("TALVO_DUMP_RAW");
  }
  QTemporaryDir pasta;
};

TEST(LandedPrintsCases, AreListed) { EXPECT_FALSE(Casos().empty()); }

TEST_P(LandedPrints, PrintTheCellsOfTheLandedVersion) {
  const Caso& caso = GetParam();
  const QString golden = Pasta + "/golden/" + caso.nome + ".cells";
  ASSERT_TRUE(QFile::exists(golden)) << "missing fixture " << golden.toStdString();
  const QString banco = pasta.filePath("demo.db");
  ASSERT_EQ(Executa({"demo-db", banco}).codigo, 0);
  const Saida saida = Executa(QStringList{"print", caso.exportacao, "--db", banco, "--cells", pasta.filePath("cells")} +
                              caso.argumentos);
  const QByteArray impresso = "exit " + QByteArray::number(saida.codigo) + "\n" + Le(pasta.filePath("cells"));
  EXPECT_EQ(SemHora(impresso).toStdString(), SemHora(Le(golden)).toStdString()) << saida.err.toStdString();
  const QString raw = Pasta + "/golden/" + caso.nome + ".raw";
  EXPECT_EQ(Le(pasta.filePath("raw")), Le(raw)) << "plain-text route of " << caso.nome.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryExportAndDemoDocument, LandedPrints, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome.toStdString(); });

}  // namespace
