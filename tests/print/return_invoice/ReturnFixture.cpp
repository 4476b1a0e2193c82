#include "ReturnFixture.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "print/return_invoice/SorvaneTossin.h"
#include "tests/print/common/RecordedCell.h"

ReturnFixture::ReturnFixture() {
  db.LendAs("Data_Base");
  db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/return_invoice/returns.sql");
}

void ReturnFixture::Seleciona(std::initializer_list<int> devolucoes) {
  db.RunScript("DELETE FROM temp.CLAUSULA_IN");
  for (int id : devolucoes) db.RunScript(QString("INSERT INTO temp.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(id));
}

void ReturnFixture::Imprime() { talvo::ImprimeNotaDevolucaoSorvaneTossin(&form, form.RDprint1); }

QString ReturnFixture::Texto(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = CelulaGravada(sink, 0, linha, coluna, pagina);
  return celula ? celula->text : QString();
}

int ReturnFixture::Estilos(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = CelulaGravada(sink, 0, linha, coluna, pagina);
  return celula ? celula->styles : -1;
}

std::size_t ReturnFixture::Paginas() const { return sink.documents.empty() ? 0 : sink.documents[0].pages.size(); }
