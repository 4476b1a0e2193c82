#pragma once
// The host's bank-slip form, as far as host and library share it: the dataset of the receivable titles
// to print and the print component, which the slip prints take by reference.
#include "host/form_classes/HostForm.h"

namespace host {

class TF_Boletos : public THostForm {
 public:
  explicit TF_Boletos(rtl::TComponent* owner = nullptr);

  // The titles listed under the CHAVE given in its parameter "chave", in the order of their keys; the
  // first slip number follows the last one of the billing type of the first title listed.
  db::TQuery* Q_Titulos;
  rdprint::TRDprint* RDprint;
};

}  // namespace host
