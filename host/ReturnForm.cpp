#include "host/ReturnForm.h"

#include "host/FormMembers.h"
#include "host/ListPosition.h"
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"

#include "platform/rdprint/RDprint.h"

namespace host {

namespace {

void SetMember(TF_Devolucao_Nota_Saida& form, const QString& name, const QString& value) {
  if (name == u"IdPropriedadeRural")
    form.IdPropriedadeRural = Number(name, value);
  else
    NoMember(QStringLiteral("TF_Devolucao_Nota_Saida"), name);
}

}  // namespace

void CallWithReturnForm(void* entry, const PrintRequest& request, HostDatabase&) {
  TF_Devolucao_Nota_Saida form;
  for (const auto& [name, value] : request.formMembers) SetMember(form, name, value);
  // The return list stands on the first return to print, or on its first row when that one is not listed.
  PositionList(*form.Q_Devolucao, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), request.keys.value(0));
  if (request.preview) form.RDprint1->OpcoesPreview.Preview = true;
  reinterpret_cast<void (*)(TF_Devolucao_Nota_Saida*, rdprint::TRDprint*)>(entry)(&form, form.RDprint1);
}

}  // namespace host
