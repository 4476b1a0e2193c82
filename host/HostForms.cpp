#include "host/HostForms.h"

#include "host/CertificateForm.h"
#include "host/FormMembers.h"
#include "host/ListPosition.h"
#include "host/ReturnForm.h"
#include "host/ServiceForm.h"
#include "host/SlipForm.h"
#include "host/form_classes/TF_Nota_Avulsa.h"
#include "host/form_classes/TF_Nota_Faturada.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"

namespace host {

namespace {

// Text fields by their member's name, numbers by theirs, edit controls by their component's name.
void SetMember(TF_Nota_Faturada& form, const QString& name, const QString& value) {
  if (name == u"SqlImprimeNota")
    form.SqlImprimeNota = value;
  else if (name == u"NotasSelecionadas")
    form.NotasSelecionadas = value;
  else if (name == u"SqlDuplicata")
    form.SqlDuplicata = value;
  else if (name == u"CondicoesEspeciais")
    form.CondicoesEspeciais = value;
  else if (name == u"CondicoesInformadas")
    form.CondicoesInformadas = Flag(name, value);
  else if (name == u"ProximaNota")
    form.ProximaNota = Number(name, value);
  else if (name == u"NotaInformada")
    form.NotaInformada = Number(name, value);
  else if (auto* edit = dynamic_cast<TEdit*>(form.FindComponent(name)))
    edit->Text = value;
  else
    NoMember(QStringLiteral("TF_Nota_Faturada"), name);
}

// The invoice list stands on the first invoice to print; the load counts are read for its load.
void PositionInvoiceList(TF_Nota_Faturada& form, qint64 firstKey) {
  db::TQuery& list = *form.Q_Nota_Fiscal;
  const double load = PositionList(list, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), firstKey)
                          ? list.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat()
                          : 0;
  for (db::TQuery* count : {form.Q_VerificaMarchant, form.Q_VerificaMarchantNota}) {
    count->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(load);
    count->Open();
  }
}

// What the prints write back into the form: the running number, the amounts in words, the special
// conditions of the trade bills.
WrittenMembers WrittenBack(const TF_Nota_Faturada& form) {
  return {{QStringLiteral("ProximaNota"), QString::number(form.ProximaNota, 'f', 0)},
          {QStringLiteral("EditExtenso1"), form.EditExtenso1->Text},
          {QStringLiteral("EditExtenso2"), form.EditExtenso2->Text},
          {QStringLiteral("ExtensoDuplicata"), form.ExtensoDuplicata},
          {QStringLiteral("ExtensoLinha1"), form.ExtensoLinha1},
          {QStringLiteral("ExtensoLinha2"), form.ExtensoLinha2},
          {QStringLiteral("ExtensoLinha3"), form.ExtensoLinha3},
          {QStringLiteral("CondicoesEspeciais"), form.CondicoesEspeciais},
          {QStringLiteral("CondicoesInformadas"), FlagText(form.CondicoesInformadas)}};
}

WrittenMembers CallWithInvoiceForm(void* entry, const PrintRequest& request, const EditionRow&, HostDatabase&) {
  TF_Nota_Faturada form;
  QStringList keys;
  for (qint64 k : request.keys) keys << QString::number(k);
  form.NotasSelecionadas = keys.join(QStringLiteral(", "));
  for (const auto& [name, value] : request.formMembers) SetMember(form, name, value);
  PositionInvoiceList(form, request.keys.value(0));
  // The form's own preview option, for the editions that ask no set-up dialog whose box would set it.
  if (request.preview)
    for (rdprint::TRDprint* report :
         {form.RDprint, form.RDprint1, form.RDprint2, form.RDprint3, form.RDprint4, form.RDPrintDup})
      report->OpcoesPreview.Preview = true;
  // The export takes the host's variable that holds the form.
  TF_Nota_Faturada* variable = &form;
  const WrittenMembers before = WrittenBack(form);
  reinterpret_cast<void (*)(TF_Nota_Faturada**)>(entry)(&variable);
  return Changed(before, WrittenBack(form));
}

// A standalone-invoice export takes the host's standalone-invoice form, which owns its queries, and
// that form's print component, both by value.
WrittenMembers CallWithStandaloneForm(void* entry, const PrintRequest& request, const EditionRow&, HostDatabase&) {
  TF_Nota_Avulsa form;
  for (const auto& [name, value] : request.formMembers) {
    if (name != u"IdPropriedadeRural") NoMember(QStringLiteral("TF_Nota_Avulsa"), name);
    form.IdPropriedadeRural = Number(name, value);
  }
  if (request.preview) form.RDprint->OpcoesPreview.Preview = true;
  reinterpret_cast<void (*)(rtl::TComponent*, rdprint::TRDprint*)>(entry)(&form, form.RDprint);
  return {};
}

// A form the prints write nothing back into.
template <void (*Call)(void*, const PrintRequest&, HostDatabase&)>
WrittenMembers NothingWrittenBack(void* entry, const PrintRequest& request, const EditionRow&, HostDatabase& database) {
  Call(entry, request, database);
  return {};
}

}  // namespace

const std::vector<HostFormKind>& HostFormKinds() {
  static const std::vector<HostFormKind> kinds = {
      {QStringLiteral("TF_Nota_Faturada"), CallWithInvoiceForm},
      {QStringLiteral("TF_Nota_Avulsa"), CallWithStandaloneForm},
      {QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"), CallWithCertificateForm},
      {QStringLiteral("TF_Devolucao_Nota_Saida"), NothingWrittenBack<CallWithReturnForm>},
      {QStringLiteral("TF_Nota_Servico"), NothingWrittenBack<CallWithServiceForm>},
      SlipFormKind(),
  };
  return kinds;
}

const HostFormKind& FormKindFor(const QString& exportName, const std::optional<EditionRow>& row) {
  if (row)
    for (const HostFormKind& kind : HostFormKinds())
      if (kind.form == row->form) return kind;
  throw rtl::Exception(QStringLiteral("talvoprint builds no host form for the export \"%1\"").arg(exportName));
}

}  // namespace host
