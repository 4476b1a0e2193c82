#pragma once
// The host's invoice list form, as far as host and library share it: the queries, print components,
// dialogs and fields that the outgoing-invoice prints reach. The host fills the fields and positions
// its invoice list before it calls a print; the prints rewrite some statements and run the others.
#include "host/form_classes/Edit.h"
#include "host/form_classes/HostForm.h"

#include <QString>

namespace talvo {
class TExtenso;
}

namespace host {

class TF_Nota_Faturada : public THostForm {
 public:
  explicit TF_Nota_Faturada(rtl::TComponent* owner = nullptr);

  // Print components; RDprint comes with 72 lines of 170 columns at 20 characters per inch, RDprint4 with
  // 6 lines per inch; both with the spooler on and no preview.
  rdprint::TRDprint* RDprint;
  rdprint::TRDprint* RDprint1;
  rdprint::TRDprint* RDprint2;
  rdprint::TRDprint* RDprint3;
  rdprint::TRDprint* RDprint4;
  ui::TPrintDialog* PrintDialog1;

  // The form's invoice list; its current row is the invoice under the cursor.
  db::TQuery* Q_Nota_Fiscal;

  // Header rows of the invoices to print; the prints set its statement from SqlImprimeNota.
  db::TQuery* Q_Imprime_Nota;
  // Item rows of one invoice; the prints copy their statement from a template below.
  db::TQuery* Q_Item_Nota;
  db::TQuery* Q_Item_Nota_Frig;  // the item-query template
  db::TQuery* Q_Item_Nota_MetodoC;
  db::TQuery* Q_Item_Nota_Marvosk;
  db::TQuery* Q_Item_Nota_Geral;
  db::TQuery* Q_Item_Nota_Virtonel;
  db::TQuery* Q_Item_Pedido;
  db::TQuery* Q_Fatura;
  db::TQuery* Q_TituloNota;
  // Fiscal observation lines; the prints copy their statement from one of the two sources.
  db::TQuery* Q_Observacao;
  db::TQuery* Q_Observacao_MetodoC;
  db::TQuery* Q_ObservacaoMarchant;
  db::TQuery* Q_Obs_Palquena;
  // The two counts of the current load that choose the observation source, read as the host left them.
  db::TQuery* Q_VerificaMarchant;
  db::TQuery* Q_VerificaMarchantNota;
  db::TQuery* Q_Resumo;
  db::TQuery* Q_VerificaPauta;
  db::TQuery* Q_VerificaReducao;
  db::TQuery* Q_Parametros;
  db::TQuery* Q_Frete;
  db::TQuery* Q_PesoNota;
  db::TQuery* Q_PesquisaEmpresa;
  // State writes.
  db::TQuery* Q_Atualiza_Titulo;
  db::TQuery* Q_Atualiza_NotaC;
  db::TQuery* Q_Atualiza_Nota;

  // Amount in words: the prints that need it create it, owned by the form.
  talvo::TExtenso* Extenso1 = nullptr;
  // Amount-in-words text fields.
  TEdit* EditExtenso1;
  TEdit* EditExtenso2;

  // Trade bills. RDPrintDup: 36 lines of 80 columns, 6 lines per inch, 10 characters per inch.
  rdprint::TRDprint* RDPrintDup;
  db::TQuery* Q_Impressao_Duplicata;           // the titles; the prints set its statement
  db::TQuery* Q_Impressao_Duplicata_Palquena;  // the titles of the selected invoices, as prepared
  db::TQuery* Q_Duplicata_Marchant;            // a merchant load's bills: one per invoice, for its total
  db::TQuery* Q_Titulo_Observacao;
  QString SqlDuplicata;  // the base statement of Q_Impressao_Duplicata, without selection and order
  QString ExtensoDuplicata, ExtensoLinha1, ExtensoLinha2, ExtensoLinha3;  // the bill's amount in words
  QString CondicoesEspeciais;
  bool CondicoesInformadas = false;  // the special conditions were asked once for the form's life

  QString SqlImprimeNota;     // the base statement of Q_Imprime_Nota
  QString NotasSelecionadas;  // the selected invoices' keys as an SQL list
  double ProximaNota = 0;     // the number of the invoice being printed
  double NotaInformada = 0;   // a number given by the host; 0: each invoice is numbered at print time
};

}  // namespace host
