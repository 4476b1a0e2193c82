// What the host reads of an export's declaration: the traits it decides a print by, taken from the
// library file, and the refusal of a declaration that lacks one.
#include "host/EditionRows.h"
#include "host/Library.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

const QString kBiblioteca = QStringLiteral("libteste.so");

QString Linha(const QString& previa, const QString& tracos, const QString& chave = QStringLiteral("0")) {
  return QStringLiteral(
             "ex_teste\t7\tTF_Nota_Avulsa\tnota fiscal avulsa\tTALVO_MAT.NOTA_SAIDA\tSEQUENCIAL_NOTA_SAIDA\t") +
         chave + u'\t' + previa + u'\t' + tracos;
}

TEST(Declarations, AreReadWithTheirPreviewAndTraits) {
  const auto linha = host::ParseDeclaration(Linha("numbers-slips", "variant-items"), kBiblioteca);
  ASSERT_TRUE(linha);
  EXPECT_EQ(linha->name, "ex_teste");
  EXPECT_EQ(linha->ordinal, 7);
  EXPECT_EQ(linha->form, "TF_Nota_Avulsa");
  EXPECT_EQ(linha->preview, host::PreviewDone::NumbersSlips);
  EXPECT_TRUE(linha->variantItems);
  EXPECT_FALSE(host::ParseDeclaration(Linha("preview", ""), kBiblioteca)->variantItems);
  // An export of no family: an ordinal only.
  EXPECT_FALSE(host::ParseDeclaration(QStringLiteral("DBSync\t116"), kBiblioteca));
}

TEST(Declarations, OneThatLacksATraitOrSaysOneUnknownIsRefused) {
  const QString casos[] = {
      Linha("", ""),                                     // no preview
      Linha("preview", "").section(u'\t', 0, 7),         // no field of traits
      Linha("marks", ""),                                // a preview the host does not know
      Linha("preview", "variant-items,variant-items"),   // a trait twice
      Linha("preview", "bold"),                          // a trait the host does not know
      Linha("preview", "", QStringLiteral("x")),         // no key set
      Linha("preview", "") + QStringLiteral("\textra"),  // one field too many
      QStringLiteral("ex_teste"),                        // no ordinal
      QStringLiteral("ex teste\t7"),                     // not a name
  };
  for (const QString& texto : casos) {
    try {
      host::ParseDeclaration(texto, kBiblioteca);
      ADD_FAILURE() << "read: " << texto.toStdString();
    } catch (const rtl::Exception& e) {
      EXPECT_TRUE(e.Message().startsWith("libteste.so holds a malformed export declaration"))
          << e.Message().toStdString();
    }
  }
}

// The traits as the built library declares them, where the host once named the exports.
TEST(Declarations, TheBuiltLibraryDeclaresTheTraitsThePrintsHave) {
  const struct {
    const char* exportacao;
    host::PreviewDone previa;
    bool variantes;
  } casos[] = {
      {"ex_ImpressaoNotaSaidaFendris", host::PreviewDone::WritesNothing, false},
      {"ex_impressao_nota_saida_caldrix", host::PreviewDone::MarksPrinted, false},
      {"ex_ImpressaoNotaSaidaVirtonelNovo", host::PreviewDone::MarksPrinted, false},
      {"ex_impressao_nota_avulsa_quindar", host::PreviewDone::MarksPrinted, false},
      {"ex_impressao_nota_avulsa_selvaro", host::PreviewDone::None, false},
      {"ex_impressao_duplicata_hostrel", host::PreviewDone::None, false},
      {"ex_impressao_duplicata_virtonel", host::PreviewDone::WritesNothing, false},
      {"ex_imprime_boletos_nota_saida_real", host::PreviewDone::NumbersSlips, false},
      {"ex_impressao_nota_devolucao_sorvane_continuo", host::PreviewDone::MarksPrinted, false},
      {"ex_impressao_guia_transito_halvik", host::PreviewDone::WritesNothing, true},
      {"ex_impressao_guia_transito_traskel", host::PreviewDone::WritesNothing, false},
  };
  for (const auto& c : casos) {
    const auto linha = host::EditionRowFor(host::DefaultLibraryPath(), QString::fromUtf8(c.exportacao));
    ASSERT_TRUE(linha) << c.exportacao;
    EXPECT_EQ(linha->preview, c.previa) << c.exportacao;
    EXPECT_EQ(linha->variantItems, c.variantes) << c.exportacao;
  }
}

}  // namespace
