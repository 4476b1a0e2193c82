#pragma once
// The host's standalone-invoice form ("Nota Fiscal de Saída Manual"), as far as host and library share
// it: the standalone prints take it as the owner of their queries, print through its RDprint, and the
// editions that ask the host for the printer show its PrintDialog1.
#include "host/form_classes/HostForm.h"

namespace host {

class TF_Nota_Avulsa : public THostForm {
 public:
  explicit TF_Nota_Avulsa(rtl::TComponent* owner = nullptr);

  static const QString Caption;

  rdprint::TRDprint* RDprint;
  ui::TPrintDialog* PrintDialog1;
  // The rural property chosen on the form for the print; one that matches no property means none.
  double IdPropriedadeRural = 0;
};

}  // namespace host
