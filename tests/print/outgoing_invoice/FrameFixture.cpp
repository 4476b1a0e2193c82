#include "FrameFixture.h"

#include "../common/RecordedCell.h"
#include "platform/rdprint/RDprint.h"

FrameFixture::FrameFixture(const QString& script) {
  // Seleciona and ListFixture's Valor name their queries "Data_Base", so they reach this database
  // only through this lent name.
  db.LendAs("Data_Base");
  db.RunScriptFile(script);
  form = new host::TF_Nota_Faturada;
  // The host leaves the load's counts open on its current invoice.
  for (db::TQuery* conta : {form->Q_VerificaMarchant, form->Q_VerificaMarchantNota}) {
    conta->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(0);
    conta->Open();
  }
}

FrameFixture::~FrameFixture() { delete form; }

void FrameFixture::Seleciona(std::initializer_list<int> chaves) {
  db::TQuery limpa;
  limpa.SetDatabaseName("Data_Base");
  // Deleting the CHAVE 0 rows first makes each call replace the selection rather than add to it;
  // an empty list leaves no keys selected.
  limpa.SQL().Add("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0");
  limpa.ExecSQL();
  for (int chave : chaves) {
    db::TQuery insere;
    insere.SetDatabaseName("Data_Base");
    insere.SQL().Add("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :numero)");
    insere.ParamByName("numero").SetAsInteger(chave);
    insere.ExecSQL();
  }
}

QString FrameFixture::Texto(std::size_t documento, int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = CelulaGravada(sink, documento, linha, coluna, pagina);
  return celula ? celula->text : QString();
}

int FrameFixture::Estilos(std::size_t documento, int linha, int coluna) const {
  const rdprint::Placement* celula = CelulaGravada(sink, documento, linha, coluna, 0);
  // -1 marks a cell that was never placed; only page 0 is searched.
  return celula ? celula->styles : -1;
}
