#include "ReturnFixture.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "tests/print/common/RecordedCell.h"

ReturnFixture::ReturnFixture() {
  db.LendAs("Data_Base");
  db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/return_invoice/returns.sql");
}

void ReturnFixture::Seleciona(std::initializer_list<int> devolucoes) {
  db.RunScript("DELETE FROM temp.CLAUSULA_IN");
  for (int id : devolucoes) db.RunScript(QString("INSERT INTO temp.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(id));
}

void ReturnFixture::DevolucaoComItens(int itens, const QString& observacoes) {
  db.RunScript(QString("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
                       "CODIGO_CLIENTE, OBSERVACOES) VALUES (306, 127, 1, 10, '%1')")
                   .arg(observacoes));
  db.RunScript("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) "
               "VALUES (6, 306, 'A')");
  db.RunScript("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (61, 6, 201)");
  for (int i = 0; i < itens; ++i)
    db.RunScript(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                         "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (%1, 61, 101, 1)")
                     .arg(600 + i));
}

void ReturnFixture::Imprime(TRotina rotina) { rotina(&form, form.RDprint1); }

bool ReturnFixture::Mostrou(const QString& texto) const {
  for (const ui::DialogRequest& r : responder.Shown())
    if (r.text == texto) return true;
  return false;
}

QString ReturnFixture::Texto(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = CelulaGravada(sink, 0, linha, coluna, pagina);
  return celula ? celula->text : QString();
}

int ReturnFixture::Estilos(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = CelulaGravada(sink, 0, linha, coluna, pagina);
  return celula ? celula->styles : -1;
}

std::size_t ReturnFixture::Paginas() const { return sink.documents.empty() ? 0 : sink.documents[0].pages.size(); }
