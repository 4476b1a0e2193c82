#include "slipengine/cnab/BlocoDeTextos.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace talvo::slip {
namespace {

// Each copy equals its text, null only when the text is, and ends in a NUL as a QString must.
TEST(BlocoDeTextos, CopiaIgualNulaSoDoNuloETerminada) {
  const QString longo(5000, u'x');
  const struct {
    QStringView texto;
    bool nulo;
  } casos[] = {
      {QStringView(), true},
      {QStringView(u""), false},
      {u"1", false},
      {u"NF000123                 ", false},
      {u"AÇOUGUE SÃO JOÃO €", false},
      {longo, false},
  };
  BlocoDeTextos textos;
  for (const auto& c : casos) {
    const QString copia = textos.Copia(c.texto);
    EXPECT_EQ(copia, c.texto.toString()) << c.texto.toString().toStdString();
    EXPECT_EQ(copia.isNull(), c.nulo) << c.texto.toString().toStdString();
    EXPECT_EQ(copia.utf16()[copia.size()], u'\0') << c.texto.toString().toStdString();
  }
}

// Copies outlive the blocks' owner, across more than one block, and a copy changed afterwards changes
// alone, whether or not its neighbours still live.
TEST(BlocoDeTextos, CopiasIndependentesEmVariosBlocos) {
  std::vector<QString> copias;
  {
    BlocoDeTextos textos;
    for (int i = 0; i < 500000; ++i)  // some 7 million characters: three blocks
      copias.push_back(textos.Copia(QString::number(1000000000000LL + i)));
  }
  for (int i = 0; i < int(copias.size()); i += 997)
    ASSERT_EQ(copias[size_t(i)], QString::number(1000000000000LL + i)) << i;

  copias[10] += u"abc";
  copias[11].replace(0, 1, QStringLiteral("9"));
  EXPECT_EQ(copias[10], QStringLiteral("1000000000010abc"));
  EXPECT_EQ(copias[11], QStringLiteral("9000000000011"));
  EXPECT_EQ(copias[12], QStringLiteral("1000000000012"));

  // Appending never reaches a neighbour still alive; the last copy of a block left grows in place.
  QString penultima = copias[copias.size() - 2];
  QString ultima = copias.back();
  copias.clear();
  penultima += QString(100, u'y');
  EXPECT_EQ(penultima, QString::number(1000000000000LL + 499998) + QString(100, u'y'));
  EXPECT_EQ(ultima, QString::number(1000000000000LL + 499999));
  ultima += QString(100, u'z');
  EXPECT_EQ(ultima, QString::number(1000000000000LL + 499999) + QString(100, u'z'));
}

}  // namespace
}  // namespace talvo::slip
