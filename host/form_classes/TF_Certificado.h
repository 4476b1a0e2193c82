#pragma once
// The host's certificate parameter form, as far as host and library share it. The host fills the edits,
// opens Q_Relatorio for the invoice and the report on RDprint1, and calls a certificate or guide print
// with its variable; the prints read the edits and the item rows and keep their working state in the
// fields below. The window and its handlers are the host's own.
#include "host/form_classes/Edit.h"
#include "host/form_classes/HostForm.h"
#include "host/form_classes/TimeEdit.h"

#include <QString>

namespace host {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public THostForm {
 public:
  explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(rtl::TComponent* owner = nullptr);

  // Item rows of the document, grouped per product; its parameter NOTA_SAIDA is the invoice's internal
  // key (SEQUENCIAL_NOTA_SAIDA).
  db::TQuery* Q_Relatorio;
  // IMPRIME_DADOS_CERTIFICADO of the invoice's company (parameter CODIGO_EMPRESA).
  db::TQuery* Q_Verifica_Imprime_Dados;
  // 44 lines, 142 columns, 6 lines per inch, 17 characters per inch, through the spooler.
  rdprint::TRDprint* RDprint1;

  TEdit* edSerie;  // "1"
  TEdit* edGrau1;  // temperature value, "0"
  TEdit* edGrau2;  // its unit, "GRAUS"
  TEdit* edVias;   // copies, "3"
  TMemo* Memo1;    // observations
  TEdit* edMeioTransporte;
  TEdit* edPlaca;
  TEdit* edNumeroLacre;
  TcxTimeEdit* AdrockDateTimeEdit3;  // seal time
  TEdit* EdtSif;                     // holds its own name until the user types a number
  TEdit* edtEstabelecimentoOrigem;

  // Set by the host only.
  int DeslocamentoColuna = 0;
  double TotalAdicional1 = 0;
  double TotalAdicional2 = 0;
  int SeletorLayout = 0;

  // The prints' working state: the current page's totals and the consignee check.
  double TotalQuantidade = 0;
  double TotalPeso = 0;
  QString ConsignatarioInicial;
  QString ConsignatarioAtual;
  QString DestinoInicial;
  QString DestinoAtual;
  bool ConsignatariosDiversos = false;
  bool ConsignatarioVerificado = false;
};

}  // namespace host
