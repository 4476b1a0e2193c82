#pragma once
// The host's customer-return list form, as far as host and library share it: the return prints own
// their queries by it, print through its print component and dialog, and read the rural property
// chosen on it and the return its list stands on.
#include "host/form_classes/HostForm.h"

namespace host {

class TF_Devolucao_Nota_Saida : public THostForm {
 public:
  explicit TF_Devolucao_Nota_Saida(rtl::TComponent* owner = nullptr);

  rdprint::TRDprint* RDprint1;
  ui::TPrintDialog* PrintDialog1;

  // The host's list of returns; its current row is the return under the cursor.
  db::TQuery* Q_Devolucao;

  // The rural property chosen on the form; 0 when none is.
  double IdPropriedadeRural = 0;
};

}  // namespace host
