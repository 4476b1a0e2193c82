#pragma once
// The host's standalone service-invoice form, as far as host and library share it: three prepared
// datasets, declared one after the other (the invoices chosen, the items of one invoice, the tax summary
// of one invoice), which the service print takes by their order, and the print component.
#include "host/form_classes/HostForm.h"

namespace host {

class TF_Nota_Servico : public THostForm {
 public:
  explicit TF_Nota_Servico(rtl::TComponent* owner = nullptr);

  // One row per invoice of the host's selection (TALVO.CLAUSULA_IN, key 0), by invoice number.
  db::TQuery* Q_Cabecalho_Servico;
  // The items of the invoice bound to :sequencial_nota_saida.
  db::TQuery* Q_Item_Servico;
  // The tax rows of the invoice bound to :sequencial_nota_saida.
  db::TQuery* Q_Imposto_Servico;
  rdprint::TRDprint* RDprint;
};

}  // namespace host
