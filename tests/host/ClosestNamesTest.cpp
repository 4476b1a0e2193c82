#include "host/ClosestNames.h"

#include <gtest/gtest.h>

namespace {

const QStringList Exports = {
    QStringLiteral("DBSync"),
    QStringLiteral("LibExit"),
    QStringLiteral("ex_ImpressaoNotaSaidaFendris"),
    QStringLiteral("ex_impressao_nota_saida_brantel"),
    QStringLiteral("ex_impressao_nota_saida_brantelcp"),
    QStringLiteral("ex_impressao_nota_avulsa_brantel"),
    QStringLiteral("ex_impressao_nota_saida_zendolo"),
};

TEST(ClosestNames, NearestFirstAtMostAsManyAsAsked) {
  const struct {
    const char* wanted;
    int most;
    QStringList closest;
  } cases[] = {
      // one letter off, case ignored
      {"ex_impressao_nota_saida_zendola", 3, {QStringLiteral("ex_impressao_nota_saida_zendolo")}},
      {"EX_IMPRESSAONOTASAIDAFENDRIS", 3, {QStringLiteral("ex_ImpressaoNotaSaidaFendris")}},
      // the nearer first, then the ones two edits further; equals in the list's order
      {"ex_impressao_nota_saida_brantelcx",
       3,
       {QStringLiteral("ex_impressao_nota_saida_brantelcp"), QStringLiteral("ex_impressao_nota_saida_brantel")}},
      {"ex_impressao_nota_saida_brantelcx", 1, {QStringLiteral("ex_impressao_nota_saida_brantelcp")}},
      {"ex_impressao_nota_saida_brantek",
       3,
       {QStringLiteral("ex_impressao_nota_saida_brantel"), QStringLiteral("ex_impressao_nota_saida_brantelcp")}},
      // a part of the name finds the names that hold it, in their order
      {"BRANTEL",
       2,
       {QStringLiteral("ex_impressao_nota_saida_brantel"), QStringLiteral("ex_impressao_nota_saida_brantelcp")}},
      {"brantelcp", 3, {QStringLiteral("ex_impressao_nota_saida_brantelcp")}},
      // nothing near: no guess
      {"ex_impressao_guia_transito_halvik", 3, {}},
      {"", 3, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(host::ClosestNames(QString::fromLatin1(c.wanted), Exports, c.most).join(u' ').toStdString(),
              c.closest.join(u' ').toStdString())
        << c.wanted;
}

}  // namespace
