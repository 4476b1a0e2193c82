// Every print export of the library, on a fresh copy of the demo database, prints the demo documents of
// its kind: each row of the table in DemoExports.h names an export, the host's arguments, the least number of pages
// its documents fill (a second page where the edition breaks one), and, where the demo means to show a
// refusal, the text of that refusal. An export the table leaves out, or a row of an export the library
// does not have, fails the first test. Every text they place names its box from the vocabulary.
#include "tests/print/common/DemoExports.h"
#include "tests/print/common/DemoHost.h"
#include "tests/print/common/UnnamedCells.h"

#include <QRegularExpression>
#include <set>
#include <utility>

namespace {

using demo_exports::Demo;
using demo_exports::Tabela;

// The print exports of the built library: those that name a host form.
std::set<QString> ExportacoesDeImpressao() {
  const Saida saida = Executa({"exports"});
  EXPECT_EQ(saida.codigo, 0) << saida.err.toStdString();
  std::set<QString> nomes;
  for (const QString& linha : saida.out.split('\n', Qt::SkipEmptyParts)) {
    const QStringList campos = linha.split('\t');
    if (campos.size() > 2 && !campos[2].isEmpty()) nomes.insert(campos[0]);
  }
  return nomes;
}

TEST(DemoExports, TheTableCoversEveryPrintExportAndNoOther) {
  const std::set<QString> exportacoes = ExportacoesDeImpressao();
  ASSERT_FALSE(exportacoes.empty());
  std::set<QString> cobertas;
  for (const Demo& d : Tabela) {
    cobertas.insert(QString::fromLatin1(d.exportacao));
    EXPECT_TRUE(exportacoes.count(QString::fromLatin1(d.exportacao))) << "no such export: " << d.exportacao;
  }
  for (const QString& e : exportacoes) EXPECT_TRUE(cobertas.count(e)) << "no demo documents for " << e.toStdString();
}

// Reports and pages of a cell dump: reports are separated by an empty line, a cell is
// "page TAB line TAB column TAB style TAB text TAB cell".
std::set<std::pair<int, int>> PaginasComTexto(const QString& dump, int* celulas) {
  std::set<std::pair<int, int>> paginas;
  int relatorio = 0;
  *celulas = 0;
  for (const QString& registro : dump.split('\n')) {
    const QStringList campos = registro.split('\t');
    if (campos.size() < 5) {
      if (registro.isEmpty()) ++relatorio;
      continue;
    }
    if (campos[4].trimmed().isEmpty()) continue;
    ++*celulas;
    paginas.insert({relatorio, campos[0].toInt()});
  }
  return paginas;
}

class DemoExport : public ::testing::TestWithParam<Demo> {
 protected:
  QTemporaryDir pasta;
};

TEST_P(DemoExport, PrintsItsDemoDocumentsOrShowsTheRefusalItMeans) {
  const Demo& d = GetParam();
  const QString banco = pasta.filePath("demo.db");
  const QString erro = CopiaDemo(banco);
  ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
  const QString celulas = pasta.filePath("cells"), texto = pasta.filePath("text");
  const Saida saida = Executa(QStringList{"print", d.exportacao, "--db", banco, "--cells", celulas, "--text", texto} +
                              QString::fromLatin1(d.argumentos).split(' ', Qt::SkipEmptyParts));
  if (d.recusa) {
    EXPECT_EQ(saida.codigo, 3) << saida.err.toStdString();
    EXPECT_TRUE(saida.err.contains(QString::fromUtf8(d.recusa))) << saida.err.toStdString();
    return;
  }
  ASSERT_EQ(saida.codigo, 0) << saida.err.toStdString();
  EXPECT_FALSE(saida.err.contains("warning:")) << saida.err.toStdString();
  int placed = 0;
  const QByteArray dump = LeArquivo(celulas);
  const auto paginas = PaginasComTexto(QString::fromUtf8(dump), &placed);
  const QStringList semNome = CelulasSemNome(dump);
  EXPECT_TRUE(semNome.isEmpty()) << "cells without a name of the vocabulary:\n" << semNome.join('\n').toStdString();
  // The plain-text route prints no cells, only its lines.
  if (placed == 0) {
    // A printer reset alone is no document.
    static const QRegularExpression letraOuAlgarismo(QStringLiteral("[[:alnum:]]"));
    EXPECT_TRUE(QString::fromUtf8(LeArquivo(texto)).contains(letraOuAlgarismo)) << "nothing printed\n"
                                                                                << saida.err.toStdString();
    EXPECT_EQ(d.paginas, 1) << "the plain-text route has no pages to count";
    return;
  }
  EXPECT_GE(int(paginas.size()), d.paginas) << saida.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryExport, DemoExport, ::testing::ValuesIn(Tabela), demo_exports::Nome);

}  // namespace
