// What an export declares, and the text of it that the host reads from the library file.
#include "core/ExportTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using talvo::ExportDeclaration;
using talvo::Preview;

constexpr talvo::ExportFamily kFamiliaSemPrevia{"TF_Teste", Preview::OfTheFamily};

std::string Texto(const char* nome, const ExportDeclaration& d) {
  std::string texto(talvo::exports::Write(nullptr, nome, d), '?');
  talvo::exports::Write(texto.data(), nome, d);
  return texto;
}

// The check every declaration passes where it is written: an export of a family says which document it
// prints and what a preview does in it, its own or its family's; an export of no family says neither.
TEST(ExportDeclaration, AnExportOfAFamilyWithoutItsDocumentOrPreviewIsRefused) {
  const struct {
    const char* caso;
    ExportDeclaration declaracao;
    bool completa;
  } casos[] = {
      {"protocol", {.ordinal = 116}, true},
      {"family's preview",
       {.ordinal = 1, .family = &TALVO_FORMA_NOTA_AVULSA, .document = &TALVO_DOCUMENTO_NOTA_AVULSA},
       true},
      {"no document", {.ordinal = 1, .family = &TALVO_FORMA_NOTA_AVULSA}, false},
      {"no preview", {.ordinal = 1, .family = &kFamiliaSemPrevia, .document = &TALVO_DOCUMENTO_NOTA_SAIDA}, false},
      {"its own preview",
       {.ordinal = 1,
        .family = &kFamiliaSemPrevia,
        .document = &TALVO_DOCUMENTO_NOTA_SAIDA,
        .preview = Preview::WritesNothing},
       true},
  };
  for (const auto& c : casos) EXPECT_EQ(c.declaracao.Complete(), c.completa) << c.caso;
}

TEST(ExportDeclaration, TheHostsTextHoldsEveryFieldWithThePreviewDone) {
  using namespace std::string_literals;
  const struct {
    const char* nome;
    ExportDeclaration declaracao;
    std::string texto;
  } casos[] = {
      {"DBSync", {.ordinal = 116}, "DBSync\t116\0"s},
      {"ex_zero", {.ordinal = 0}, "ex_zero\t0\0"s},
      {"ex_avulsa",
       {.ordinal = 61, .family = &TALVO_FORMA_NOTA_AVULSA, .document = &TALVO_DOCUMENTO_NOTA_AVULSA},
       "ex_avulsa\t61\tTF_Nota_Avulsa\tnota fiscal avulsa\tTALVO_MAT.NOTA_SAIDA\tSEQUENCIAL_NOTA_SAIDA\t0\t"
       "marks-printed\t\0"s},
      {"ex_guia",
       {.ordinal = 90,
        .family = &TALVO_FORMA_CERTIFICADO,
        .document = &TALVO_DOCUMENTO_NOTA_AVULSA,
        .variantItems = true},
       "ex_guia\t90\tTF_Rel_Nota_Avulsa_Certificado_Inspecao\tnota fiscal avulsa\tTALVO_MAT.NOTA_SAIDA\t"
       "SEQUENCIAL_NOTA_SAIDA\t0\tpreview\tvariant-items\0"s},
      {"ex_bill",
       {.ordinal = 100,
        .family = &TALVO_FORMA_NOTA_FATURADA,
        .document = &TALVO_DOCUMENTO_TITULO_CHAVE_2,
        .preview = Preview::None},
       "ex_bill\t100\tTF_Nota_Faturada\ttítulo a receber\tTALVO_FIN.TITULO_RECEBER\tSEQUENCIAL_TITULO_RECEBER\t2\t"
       "no-preview\t\0"s},
  };
  for (const auto& c : casos) EXPECT_EQ(Texto(c.nome, c.declaracao), c.texto) << c.nome;
}

// The library's table and the host read one declaration: every row points at its own.
TEST(ExportDeclaration, EveryRowOfTheTableCarriesItsDeclaration) {
  ASSERT_FALSE(talvo::ExportTable().empty());
  for (const talvo::ExportRow* row : talvo::ExportTable()) {
    ASSERT_NE(row->declaration, nullptr) << row->name;
    EXPECT_EQ(row->declaration->ordinal, row->ordinal) << row->name;
    EXPECT_TRUE(row->declaration->Complete()) << row->name;
  }
}

}  // namespace
