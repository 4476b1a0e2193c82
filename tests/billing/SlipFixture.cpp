/*
 * Selects the given titles, calls a slip routine on the form's title query and printer, and reads
 * back the one report it recorded.
 */
#include "SlipFixture.h"

#include "platform/rdprint/RDprint.h"

SlipTest::SlipTest() { boletos.Q_Titulos->ParamByName("chave").SetAsInteger(0); }

void SlipTest::Imprime(RotinaBoleto rotina, std::initializer_list<int> titulos) {
  fx.Seleciona(titulos);
  db::TQuery* dataset = boletos.Q_Titulos;
  rdprint::TRDprint* rd = boletos.RDprint;
  rotina(dataset, rd);
}

const rdprint::Document& SlipTest::Relatorio() const {
  if (fx.sink.documents.size() != 1) throw std::runtime_error("expected one report");
  return fx.sink.documents[0];
}
