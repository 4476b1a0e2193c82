#include "host/ServiceForm.h"

#include "host/FormMembers.h"
#include "host/form_classes/TF_Nota_Servico.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

namespace host {

// The keys are in the selection table by now; the header dataset stands open on them, as the
// application leaves it once the user has chosen the invoices.
void CallWithServiceForm(void* entry, const PrintRequest& request, HostDatabase&) {
  if (!request.formMembers.isEmpty()) NoMember(QStringLiteral("TF_Nota_Servico"), request.formMembers.first().first);
  TF_Nota_Servico form;
  form.Q_Cabecalho_Servico->Open();
  if (request.preview) form.RDprint->OpcoesPreview.Preview = true;
  reinterpret_cast<void (*)(rtl::TComponent*, rdprint::TRDprint*)>(entry)(&form, form.RDprint);
}

}  // namespace host
