// The editions' customer texts come from the file the deployment names; a missing entry prints nothing,
// a file named that cannot be read is refused.
#include "print/common/EditionSettings.h"

#include "platform/rtl/Exceptions.h"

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

TEST_F(EditionSettings, AMissingEntryOrSettingGivesNothing) {
  Arquivo("[sorvane_tossin]\nProdutorEmpresa2=X\n");
  EXPECT_TRUE(talvo::TextoDaEdicao("sorvane_tossin", "ProdutorEmpresa6").isEmpty());
  EXPECT_TRUE(talvo::TextoDaEdicao("zendolo", "ProdutorEmpresa2").isEmpty());
  qunsetenv("TALVO_EDITION_SETTINGS");
  EXPECT_TRUE(talvo::TextoDaEdicao("sorvane_tossin", "ProdutorEmpresa2").isEmpty());
}

// A misnamed file, a folder, or one that is no INI file: the print fails naming the file and the setting.
TEST_F(EditionSettings, AFileNamedThatCannotBeReadIsRefused) {
  Arquivo("[sorvane_tossin\nProdutorEmpresa2=X\n");
  const struct {
    QString caminho;
    const char* motivo;
  } casos[] = {
      {pasta.filePath("nenhum.ini"), "Não foi possível ler o arquivo dos textos das edições"},
      {pasta.path(), "Não foi possível ler o arquivo dos textos das edições"},
      {pasta.filePath("edicoes.ini"), "não está no formato INI"},
  };
  for (const auto& caso : casos) {
    qputenv("TALVO_EDITION_SETTINGS", caso.caminho.toUtf8());
    try {
      talvo::TextoDaEdicao("sorvane_tossin", "ProdutorEmpresa2");
      ADD_FAILURE() << "read " << caso.caminho.toStdString();
    } catch (const rtl::Exception& e) {
      EXPECT_TRUE(e.Message().contains(caso.caminho)) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains("TALVO_EDITION_SETTINGS")) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(QString::fromUtf8(caso.motivo))) << e.Message().toStdString();
    }
  }
}

}  // namespace
