#include "host/CertificateForm.h"

#include "host/FormMembers.h"
#include "host/forms/TF_Certificado.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

#include <QTime>

namespace host {

namespace {

using TForm = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

rtl::TDateTime TimeOfDay(const QString& name, const QString& text)
{
    const QTime time =
        QTime::fromString(text, text.count(u':') == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
    if (!time.isValid())
        throw UsageError(QStringLiteral("print: %1 takes a time of day HH:MM, not \"%2\"").arg(name, text));
    return time.msecsSinceStartOfDay() / 86400000.0;
}

int Integer(const QString& name, const QString& text)
{
    const double value = Number(name, text);
    if (value != int(value))
        throw UsageError(QStringLiteral("print: %1 takes a whole number, not \"%2\"").arg(name, text));
    return int(value);
}

// The fields the host alone sets, the seal time, and the edits and the memo by their component's name.
void SetMember(TForm& form, const QString& name, const QString& value)
{
    if (name == u"DeslocamentoColuna")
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

// The editions whose item rows begin with the product's S.I.F. code, which only the form's variant item
// query selects.
bool ReadsVariantItemQuery(const QString& exportName)
{
    return exportName == u"ex_impressao_guia_transito_halvik";
}

// The item rows of the invoice and its company's setting, as the host opens them before the call.
void OpenQueries(TForm& form, const QString& exportName, qint64 invoice)
{
    if (ReadsVariantItemQuery(exportName))
        form.Q_Relatorio->SQL().SetText(form.Q_RelatorioFaltero->SQL().Text());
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

void CallWithCertificateForm(void* entry, const PrintRequest& request, HostDatabase&)
{
    if (request.keys.size() != 1)
        throw UsageError(QStringLiteral("print: a certificate or guide is printed for one invoice; --keys takes one key"));
    TForm form;
    // An S.I.F. edit left as the resource has it would print its own name; the plant's number stands
    // unless one is given.
    form.EdtSif->Text.clear();
    for (const auto& [name, value] : request.formMembers)
        SetMember(form, name, value);
    OpenQueries(form, request.exportName, request.keys.first());

    // Wide and long enough for every position of the pre-printed forms (up to line 53, column 150).
    rdprint::TRDprint& report = *form.RDprint1;
    report.TamanhoQteLinhas = 66;
    report.TamanhoQteColunas = 160;
    report.OpcoesPreview.Preview = request.preview;
    report.Abrir();
    TForm* variable = &form;
    try {
        reinterpret_cast<void (*)(TForm**)>(entry)(&variable);
    } catch (...) {
        report.Descartar();
        throw;
    }
    report.Fechar();
}

}  // namespace host
