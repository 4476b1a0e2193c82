#include "host/HostResponder.h"

#include "host/CommandLine.h"

#include "platform/ui/Application.h"

namespace host {

namespace {

QString KindOf(ui::TMsgDlgType icon)
{
    switch (icon) {
    case ui::mtError: return QStringLiteral("ERROR");
    case ui::mtWarning: return QStringLiteral("WARNING");
    case ui::mtInformation: return QStringLiteral("INFORMATION");
    case ui::mtConfirmation: return QStringLiteral("CONFIRMATION");
    case ui::mtCustom: break;
    }
    return QStringLiteral("MESSAGE");
}

}  // namespace

bool ParseAnswer(const QString& answer)
{
    if (answer == u"ok")
        return true;
    if (answer == u"cancel")
        return false;
    throw UsageError(QStringLiteral("print: --answer takes ok or cancel, not \"%1\"").arg(answer));
}

HostResponder::HostResponder(QTextStream& err, const QStringList& answers, bool preview)
    : m_err(err), m_preview(preview)
{
    for (const QString& a : answers)
        m_confirm.push_back(ParseAnswer(a));
}

ui::DialogAnswer HostResponder::Respond(const ui::DialogRequest& request)
{
    if (request.kind == ui::DialogKind::Message) {
        m_err << KindOf(request.icon) << ": " << request.text << '\n';
        m_err.flush();
        ++m_messages;
    }
    if (m_person && ui::HasDisplay())
        return ui::InteractiveResponder().Respond(request);
    ui::DialogAnswer answer = ui::DefaultAnswer(request);
    switch (request.kind) {
    case ui::DialogKind::Message:
        break;
    case ui::DialogKind::PrintDialog:
    case ui::DialogKind::PrinterSetup: {
        const bool confirm = m_confirm.empty() || m_confirm.front();
        if (!m_confirm.empty())
            m_confirm.pop_front();
        answer.result = confirm ? ui::mrOk : ui::mrCancel;
        answer.preview = m_preview;
        break;
    }
    case ui::DialogKind::Input:
    case ui::DialogKind::Preview:
    case ui::DialogKind::Form:
        break;
    }
    return answer;
}

}  // namespace host
