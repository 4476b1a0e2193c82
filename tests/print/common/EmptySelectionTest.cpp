// Keys of no document of the export's kind: the editions that open their report for any selection
// output nothing (no blank form fed out), and the host says which keys had no document and fails.
#include "tests/print/common/EngineHost.h"

namespace {

class EmptySelection : public EngineHost {};

TALVO_ON_BOTH_ENGINES(EmptySelection);

TEST_P(EmptySelection, OutputsNothingAndTheHostSaysNoDocumentHadTheKeys) {
  const struct {
    const char* exportacao;
    const char* tipo;
  } edicoes[] = {{"ex_impressao_nota_avulsa_caldrixnorte", "no nota fiscal avulsa has the keys 9998, 9999"},
                 {"ex_impressao_nota_devolucao_caldrixnorte", "has the keys 9998, 9999"},
                 {"ex_imprime_boletos_nota_saida_banco_do_brasil", "has the keys 9998, 9999"}};
  for (const auto& e : edicoes) {
    for (const QString opcao : {"--cells", "--text", "--pdf", "--escp"}) {
      SCOPED_TRACE(std::string(e.exportacao) + " " + opcao.toStdString());
      const QString arquivo = pasta.filePath("saida");
      const Saida saida = Executa({"print", e.exportacao, "--db", Banco(), "--keys", "9998,9999", opcao, arquivo});
      EXPECT_EQ(saida.codigo, 1) << saida.err.toStdString();
      EXPECT_TRUE(saida.err.contains(e.tipo)) << saida.err.toStdString();
      EXPECT_FALSE(QFileInfo::exists(arquivo));
    }
  }
}

}  // namespace
