// The family's exports: their names and ordinals in the library's table, and the routine behind each.
#include "CertificateFixture.h"

#include "core/ExportTable.h"

#include <gtest/gtest.h>

namespace {

TEST(Exportacoes, TheCertificateAndTheGuideOfSorvaneAreExportedUnderTheirOrdinals) {
  struct Caso {
    const char* nome;
    int ordinal;
    int linhaTotais;  // of its edible form
  };
  for (const Caso& caso : {Caso{"ex_impressao_certificado_sanitario_sorvane", 110, 35},
                           Caso{"ex_impressao_guia_transito_sorvane", 93, 36}}) {
    const talvo::ExportRow* row = talvo::FindExport(caso.nome);
    ASSERT_NE(row, nullptr) << caso.nome;
    EXPECT_EQ(row->ordinal, caso.ordinal) << caso.nome;
    CertificateFixture f;
    f.Itens(1);
    f.Imprime(reinterpret_cast<void (*)(TFormulario*&)>(row->entry));
    EXPECT_EQ(f.Texto(caso.linhaTotais, 30), "500") << caso.nome;
  }
}

}  // namespace
