/*
 * Loads the trade bill rows and adds an SQLite trigger that logs every change of
 * SITUACAO_DUPLICATA into MARCAS. The helpers select invoices through the frame fixture and titles
 * through CLAUSULA_IN rows with CHAVE 2, run a routine on the host form, and split the recorded
 * printer file into lines.
 */
#include "TradeBillFixture.h"

#include "platform/db/Query.h"

TradeBillTest::TradeBillTest() {
  fx.db.RunScriptFile(TALVO_SOURCE_DIR "/tests/billing/duplicatas.sql");
  // The marks are counted by a trigger, written in the engine's own language.
  fx.db.RunSqlite(
      "CREATE TRIGGER TALVO_FIN.MARCA AFTER UPDATE OF SITUACAO_DUPLICATA ON TITULO_RECEBER BEGIN "
      "INSERT INTO MARCAS VALUES (NEW.SEQUENCIAL_TITULO_RECEBER, NEW.SITUACAO_DUPLICATA); END");
}

void TradeBillTest::SelecionaNotas(std::initializer_list<int> notas) {
  fx.Seleciona(notas);
  db::TQuery& lista = *fx.form->Q_Nota_Fiscal;
  lista.Open();
  while (!lista.Eof() && lista.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger() != *notas.begin()) lista.Next();
}

void TradeBillTest::SelecionaTitulos(std::initializer_list<int> titulos) {
  fx.db.RunScript("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 2");
  for (int titulo : titulos)
    fx.db.RunScript(QString("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, %1)").arg(titulo));
}

void TradeBillTest::Imprime(RotinaDuplicata rotina) { rotina(fx.form); }

QStringList TradeBillTest::Linhas(int envio) const {
  // The file is decoded as Latin-1 and split on CR LF, so "A\r\nB\r\n" gives "A", "B" and a
  // trailing empty piece that the next line drops.
  QStringList linhas = QString::fromLatin1(impressora.File(envio)).split("\r\n");
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}
