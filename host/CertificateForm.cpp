#include "host/CertificateForm.h"

#include "host/FormMembers.h"
#include "host/form_classes/TF_Certificado.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

#include <QTime>

namespace host {

namespace {

using TForm = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

rtl::TDateTime TimeOfDay(const QString& name, const QString& text) {
  const QTime time =
      QTime::fromString(text, text.count(u':') == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
  if (!time.isValid())
    throw UsageError(QStringLiteral("print: %1 takes a time of day HH:MM, not \"%2\"").arg(name, text));
  return time.msecsSinceStartOfDay() / 86400000.0;
}

int Integer(const QString& name, const QString& text) {
  const double value = Number(name, text);
  if (value != int(value))
    throw UsageError(QStringLiteral("print: %1 takes a whole number, not \"%2\"").arg(name, text));
  return int(value);
}

// The fields the host alone sets, the working fields the prints read as a form used before left them,
// the seal time, and the edits and the memo by their component's name.
void SetMember(TForm& form, const QString& name, const QString& value) {
  if (name == u"TotalQuantidade")
    form.TotalQuantidade = Number(name, value);
  else if (name == u"TotalPeso")
    form.TotalPeso = Number(name, value);
  else if (name == u"ConsignatarioInicial")
    form.ConsignatarioInicial = value;
  else if (name == u"ConsignatarioAtual")
    form.ConsignatarioAtual = value;
  else if (name == u"DestinoInicial")
    form.DestinoInicial = value;
  else if (name == u"DestinoAtual")
    form.DestinoAtual = value;
  else if (name == u"ConsignatariosDiversos")
    form.ConsignatariosDiversos = Flag(name, value);
  else if (name == u"ConsignatarioVerificado")
    form.ConsignatarioVerificado = Flag(name, value);
  else if (name == u"DeslocamentoColuna")
    form.DeslocamentoColuna = Integer(name, value);
  else if (name == u"SeletorLayout")
    form.SeletorLayout = Integer(name, value);
  else if (name == u"TotalAdicional1")
    form.TotalAdicional1 = Number(name, value);
  else if (name == u"TotalAdicional2")
    form.TotalAdicional2 = Number(name, value);
  else if (name.compare(u"AdrockDateTimeEdit3", Qt::CaseInsensitive) == 0)
    form.AdrockDateTimeEdit3->Time = TimeOfDay(name, value);
  else if (auto* edit = dynamic_cast<TEdit*>(form.FindComponent(name)))
    edit->Text = value;
  else
    NoMember(QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"), name);
}

// The prints' working fields, which they leave in the form.
WrittenMembers WrittenBack(const TForm& form) {
  return {{QStringLiteral("TotalQuantidade"), QString::number(form.TotalQuantidade)},
          {QStringLiteral("TotalPeso"), QString::number(form.TotalPeso)},
          {QStringLiteral("ConsignatarioInicial"), form.ConsignatarioInicial},
          {QStringLiteral("ConsignatarioAtual"), form.ConsignatarioAtual},
          {QStringLiteral("DestinoInicial"), form.DestinoInicial},
          {QStringLiteral("DestinoAtual"), form.DestinoAtual},
          {QStringLiteral("ConsignatariosDiversos"), FlagText(form.ConsignatariosDiversos)},
          {QStringLiteral("ConsignatarioVerificado"), FlagText(form.ConsignatarioVerificado)}};
}

// The item rows of the invoice and its company's setting, as the host opens them before the call.
void OpenQueries(TForm& form, const EditionRow& row, qint64 invoice) {
  if (row.variantItems)
    form.Q_Relatorio->SQL().SetText(
        dynamic_cast<db::TQuery&>(*form.FindComponent(QStringLiteral("Q_RelatorioFaltero"))).SQL().Text());
  form.Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(double(invoice));
  form.Q_Relatorio->Open();
  db::TQuery company;
  company.SetDatabaseName(QStringLiteral("Data_Base"));
  company.SQL().SetText(QStringLiteral(
      "SELECT CODIGO_EMPRESA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
  company.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(double(invoice));
  company.Open();
  form.Q_Verifica_Imprime_Dados->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
      .SetAsFloat(company.IsEmpty() ? 0 : company.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
  form.Q_Verifica_Imprime_Dados->Open();
}

}  // namespace

WrittenMembers CallWithCertificateForm(void* entry, const PrintRequest& request, const EditionRow& row, HostDatabase&) {
  if (request.keys.size() != 1)
    throw UsageError(QStringLiteral("print: a certificate or guide is printed for one invoice; --keys takes one key"));
  TForm form;
  // An S.I.F. edit left as the resource has it would print its own name; the plant's number stands
  // unless one is given.
  form.EdtSif->Text.clear();
  for (const auto& [name, value] : request.formMembers) SetMember(form, name, value);
  OpenQueries(form, row, request.keys.first());

  // Wide and long enough for every position of the pre-printed forms (up to line 53, column 150).
  rdprint::TRDprint& report = *form.RDprint1;
  report.TamanhoQteLinhas = 66;
  report.TamanhoQteColunas = 160;
  report.OpcoesPreview.Preview = request.preview;
  report.Abrir();
  TForm* variable = &form;
  const WrittenMembers before = WrittenBack(form);
  try {
    reinterpret_cast<void (*)(TForm**)>(entry)(&variable);
  } catch (...) {
    report.Descartar();
    throw;
  }
  report.Fechar();
  return Changed(before, WrittenBack(form));
}

}  // namespace host
