// The editions' customer texts come from the file the deployment names; a missing one prints nothing.
#include "print/common/EditionSettings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

class EditionSettings : public ::testing::Test {
 protected:
  ~EditionSettings() override { qunsetenv("TALVO_EDITION_SETTINGS"); }
  void Arquivo(const QByteArray& texto) {
    const QString caminho = pasta.filePath("edicoes.ini");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(texto);
    arquivo.close();
    qputenv("TALVO_EDITION_SETTINGS", caminho.toUtf8());
  }
  QTemporaryDir pasta;
};

TEST_F(EditionSettings, AnEntryOfTheEditionsSectionAccentsIncluded) {
  Arquivo("[sorvane_tossin]\nProdutorEmpresa2=Frigorífico São Jorge Ltda\n[outra]\nProdutorEmpresa2=Outra\n");
  EXPECT_EQ(talvo::TextoDaEdicao("sorvane_tossin", "ProdutorEmpresa2"), QString("Frigorífico São Jorge Ltda"));
  EXPECT_EQ(talvo::TextoDaEdicao("outra", "ProdutorEmpresa2"), QString("Outra"));
}

TEST_F(EditionSettings, AMissingEntryFileOrSettingGivesNothing) {
  Arquivo("[sorvane_tossin]\nProdutorEmpresa2=X\n");
  EXPECT_TRUE(talvo::TextoDaEdicao("sorvane_tossin", "ProdutorEmpresa6").isEmpty());
  EXPECT_TRUE(talvo::TextoDaEdicao("zendolo", "ProdutorEmpresa2").isEmpty());
  qputenv("TALVO_EDITION_SETTINGS", pasta.filePath("nenhum.ini").toUtf8());
  EXPECT_TRUE(talvo::TextoDaEdicao("sorvane_tossin", "ProdutorEmpresa2").isEmpty());
  qunsetenv("TALVO_EDITION_SETTINGS");
  EXPECT_TRUE(talvo::TextoDaEdicao("sorvane_tossin", "ProdutorEmpresa2").isEmpty());
}

}  // namespace
