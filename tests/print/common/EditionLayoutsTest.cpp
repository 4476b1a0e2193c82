// The layout check over every edition the library registers.
#include "print/common/CellNames.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Frame.h"
#include "print/standalone_invoice/Palquena.h"

#include <gtest/gtest.h>

#include <QSet>
#include <set>
#include <string>

using namespace talvo;

namespace {

std::vector<const TEdicaoRegistrada*> Edicoes() { return EdicoesRegistradas(); }

TEST(EditionLayouts, EveryPrintFamilyRegistersItsEditions) {
  std::set<std::string> nomes;
  for (const TEdicaoRegistrada* e : Edicoes()) EXPECT_TRUE(nomes.insert(e->Exportacao).second) << e->Exportacao;
  for (const char* nome :
       {"ex_ImpressaoNotaSaidaFendris", "ex_impressao_nota_saida_zendolo", "ex_impressao_nota_saida_vostrin",
        "ex_impressao_nota_avulsa_zendolo", "ex_ImpressaoNotaAvulsaFendris", "ex_impressao_nota_avulsa_vostrin",
        "ex_impressao_nota_avulsa_sorvane_tossin", "ex_impressao_nota_avulsa_quindar",
        "ex_impressao_nota_devolucao_sorvane_tossin", "ex_impressao_guia_transito_traskel",
        "ex_imprime_boletos_nota_saida_real", "ex_impressao_boleto_quelbra", "ex_impressao_duplicata_palquena",
        "ex_impressao_duplicata_virtonel"})
    EXPECT_TRUE(nomes.count(nome)) << nome;
}

// The vocabulary holds the names the forms use and no other: a name left behind by a rename would let an
// edition take up the old name again. The names that no layout's table holds are those of the texts a frame
// places by itself and of the tables a block prints by itself.
TEST(EditionLayouts, EveryNameOfTheVocabularyIsACellOfSomeForm) {
  std::vector<TLeiaute> leiautes;
  for (const TEdicaoRegistrada* e : Edicoes()) leiautes.push_back(e->Leiaute());
  // The palquena standalone forms that another edition hands the call to.
  for (const auto& edicao : {avulsa::Iltrova(), avulsa::Parvenk()}) leiautes.push_back(avulsa::Leiaute(edicao));
  QSet<QString> usados;
  for (const TLeiaute& l : leiautes)
    for (const TColocacao& c : l.Tabelas)
      for (const TCelula& celula : c.Tabela) {
        usados.insert(celula.Nome);
        if (celula.Nome.startsWith("riscos.")) usados.insert(celula.Nome.mid(7));  // a box that only strikes out
      }
  const QStringList avulsos = NomesForaDosLeiautes();
  QStringList sobras;
  for (const QString& nome : NomesDoVocabulario())
    if (!usados.contains(nome) && !avulsos.contains(nome)) sobras << nome;
  EXPECT_TRUE(sobras.isEmpty()) << sobras.join(' ').toStdString();
}

class EditionLayout : public ::testing::TestWithParam<const TEdicaoRegistrada*> {};

TEST_P(EditionLayout, HasNoCellOffThePageNorAnUndeclaredOverlap) {
  const QStringList faltas = ConfereLeiaute(GetParam()->Leiaute());
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registered, EditionLayout, ::testing::ValuesIn(Edicoes()),
                         [](const ::testing::TestParamInfo<const TEdicaoRegistrada*>& info) {
                           return std::string(info.param->Exportacao);
                         });

}  // namespace
