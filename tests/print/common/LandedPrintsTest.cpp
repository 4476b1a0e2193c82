// Every export prints, for every demo document, the pages the fixtures in landed/golden hold: the dumps
// were taken with tests/print/common/landed/take_dumps.sh from the version before the print house was
// made one, so a change of the shared code that moves, drops or adds a character anywhere fails here.
// A missing fixture fails too. Pages are compared as printed (the text placed last wins each character
// cell, with its style), so the order in which a frame places its texts is free. The time of day a
// print reads from the clock is the one text compared by its shape only. Every text of those prints
// names its box from the vocabulary, those a frame places by itself too.
#include "tests/print/common/DemoHost.h"
#include "tests/print/common/UnnamedCells.h"

#include <QRegularExpression>
#include <map>
#include <tuple>
#include <vector>

namespace {

struct Caso {
  QString nome;
  QString exportacao;
  QStringList argumentos;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome.toStdString(); }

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

// "exit N", then per report, page and line the characters and their styles as printed. A text holds no
// tab: the dump writes it escaped.
QStringList Paginas(const QByteArray& dump) {
  static const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
  struct Linha {
    QString texto;
    QStringList estilos;
  };
  std::map<std::tuple<int, int, int>, Linha> linhas;
  QStringList saida;
  int relatorio = 0;
  for (const QString& registro : QString::fromUtf8(dump).split('\n')) {
    if (registro.startsWith("exit ")) {
      saida << registro;
      continue;
    }
    const QStringList campos = registro.split('\t');
    if (campos.size() < 5) {
      if (registro.isEmpty()) ++relatorio;
      continue;
    }
    // The name of the cell that placed the text, a sixth field, came to the dump after these fixtures:
    // pages are compared by what they show, whichever cell shows it.
    QString texto = campos[4];
    if (hora.match(texto).hasMatch()) texto = "hh:nn:ss";
    Linha& l = linhas[{relatorio, campos[0].toInt(), campos[1].toInt()}];
    const int coluna = campos[2].toInt();
    const int fim = coluna + int(texto.size()) - 1;
    if (l.texto.size() < fim) l.texto = l.texto.leftJustified(fim, ' ');
    while (l.estilos.size() < fim) l.estilos << "0";
    for (int i = 0; i < texto.size(); ++i) {
      if (coluna + i < 1) continue;
      l.texto[coluna + i - 1] = texto[i];
      l.estilos[coluna + i - 1] = campos[3];
    }
  }
  for (const auto& [chave, l] : linhas) {
    const auto& [r, pagina, linha] = chave;
    QStringList corridas;  // style runs: "style x count"
    for (int i = 0; i < l.estilos.size();) {
      int j = i;
      while (j < l.estilos.size() && l.estilos[j] == l.estilos[i]) ++j;
      corridas << l.estilos[i] + "x" + QString::number(j - i);
      i = j;
    }
    QString texto = l.texto;
    while (texto.endsWith(' ')) texto.chop(1);
    if (texto.isEmpty()) continue;
    saida << QStringLiteral("%1/%2/%3 |%4| %5").arg(r).arg(pagina).arg(linha).arg(texto, corridas.join(','));
  }
  return saida;
}

// The lines of one side that the other lacks, marked with the side.
std::string Diferencas(const QStringList& esperadas, const QStringList& impressas) {
  std::string texto;
  for (const QString& l : esperadas)
    if (!impressas.contains(l)) texto += "expected: " + l.toStdString() + "\n";
  for (const QString& l : impressas)
    if (!esperadas.contains(l)) texto += "printed:  " + l.toStdString() + "\n";
  return texto;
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
    // The fixtures were printed on 2026-12-16, and some prints show the day they are made. Under the
    // address sanitizer the clock comes before its run time, which must be told to let it.
    qputenv("LD_PRELOAD", TALVO_RELOGIO_FIXO);
    qputenv("ASAN_OPTIONS", "verify_asan_link_order=0:" + asan);
  }
  ~LandedPrints() override {
    qunsetenv("TALVO_TEXT_PRINTER_COMMAND");
    qunsetenv("TALVO_DUMP_RAW");
    qunsetenv("LD_PRELOAD");
    qputenv("ASAN_OPTIONS", asan);
  }
  const QByteArray asan = qgetenv("ASAN_OPTIONS");
  QTemporaryDir pasta;
};

TEST(LandedPrintsCases, AtLeastOneLandedPrintIsCompared) { EXPECT_FALSE(Casos().empty()); }

TEST_P(LandedPrints, PrintTheCellsOfTheLandedVersion) {
  const Caso& caso = GetParam();
  const QString golden = Pasta + "/golden/" + caso.nome + ".cells";
  ASSERT_TRUE(QFile::exists(golden)) << "missing fixture " << golden.toStdString();
  const QString banco = pasta.filePath("demo.db");
  const QString erro = CopiaDemo(banco);
  ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
  const QString raw = Pasta + "/golden/" + caso.nome + ".raw";
  // What the plain-text route sends is kept by the host's raw output, which no other print of these uses.
  QStringList argumentos{"print", caso.exportacao, "--db", banco, "--cells", pasta.filePath("cells")};
  if (!LeArquivo(raw).isEmpty()) argumentos << "--escp" << pasta.filePath("raw");
  const Saida saida = Executa(argumentos + caso.argumentos);
  const QByteArray impresso = "exit " + QByteArray::number(saida.codigo) + "\n" + LeArquivo(pasta.filePath("cells"));
  const QStringList esperadas = Paginas(LeArquivo(golden)), impressas = Paginas(impresso);
  EXPECT_TRUE(esperadas == impressas) << Diferencas(esperadas, impressas) << saida.err.toStdString();
  const QStringList semNome = CelulasSemNome(impresso);
  EXPECT_TRUE(semNome.isEmpty()) << "cells without a name of the vocabulary:\n" << semNome.join('\n').toStdString();
  EXPECT_EQ(LeArquivo(pasta.filePath("raw")), LeArquivo(raw)) << "plain-text route of " << caso.nome.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryExportAndDemoDocument, LandedPrints, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso>& info) { return info.param.nome.toStdString(); });

}  // namespace
