#include "host/SlipForm.h"

#include "host/form_classes/TF_Boletos.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

namespace host {

namespace {

// The titles given by --keys, under the key set they were written to.
WrittenMembers CallWithSlipForm(void* entry, const PrintRequest& request, const EditionRow&, HostDatabase&) {
  if (!request.formMembers.isEmpty())
    throw UsageError(
        QStringLiteral("print: the slip form has no member %1 that can be set").arg(request.formMembers.first().first));
  TF_Boletos form;
  form.Q_Titulos->ParamByName(QStringLiteral("chave")).SetAsInteger(request.keySet);
  if (request.preview) form.RDprint->OpcoesPreview.Preview = true;
  // The export takes the host's variables that hold the dataset and the print component.
  db::TQuery* titulos = form.Q_Titulos;
  rdprint::TRDprint* printer = form.RDprint;
  reinterpret_cast<void (*)(db::TQuery**, rdprint::TRDprint**)>(entry)(&titulos, &printer);
  return {};
}

}  // namespace

HostFormKind SlipFormKind() { return {QStringLiteral("TF_Boletos"), CallWithSlipForm}; }

}  // namespace host
