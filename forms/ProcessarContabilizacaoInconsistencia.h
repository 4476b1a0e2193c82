#pragma once
// The list of the accounting inconsistencies that the online accounting of a document found, which the
// library's error handler shows in place of the error form.

#include "forms/SingleForm5.h"

namespace db { class TQuery; }

namespace talvo::forms {

class QueryGrid;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  Q_OBJECT
 public:
  explicit TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* owner);

  QueryGrid* cxGrid1;
  db::TQuery* Q_Inconsistencia;

  // Closes and opens the list again.
  void Reabre();
};

// The list while the error handler shows it.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

// What the error handler does with the list: creates it with the application object as owner, reads
// the table again, shows the list modally when it has rows, and releases it, also on a failure.
void MostraInconsistenciasContabeis();

}  // namespace talvo::forms
