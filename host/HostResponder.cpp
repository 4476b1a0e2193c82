/*
 * Answers the library's dialogs for the host. Every message box is printed and counted. When a
 * person has been let answer and there is a display, the interactive responder takes over.
 * Otherwise printer dialogs use the scripted answers in order and all others get the default
 * answer.
 */
#include "host/HostResponder.h"

#include "host/CommandLine.h"

#include "platform/ui/Application.h"

namespace host {

namespace {

// mtCustom, like any icon not listed, is printed as MESSAGE.
QString KindOf(ui::TMsgDlgType icon) {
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

bool ParseAnswer(const QString& answer) {
  if (answer == u"ok") return true;
  if (answer == u"cancel") return false;
  throw UsageError(QStringLiteral("print: --answer takes ok or cancel, not \"%1\"").arg(answer));
}

HostResponder::HostResponder(QTextStream& err, const QStringList& answers, bool preview)
    : err_(err), preview_(preview) {
  // The answers are parsed up front, so a bad one is a UsageError before any dialog is shown.
  for (const QString& a : answers) confirm_.push_back(ParseAnswer(a));
}

ui::DialogAnswer HostResponder::Respond(const ui::DialogRequest& request) {
  if (request.kind == ui::DialogKind::Message) {
    err_ << KindOf(request.icon) << ": " << request.text << '\n';
    err_.flush();
    // The count includes boxes a person answers, since printing comes before the hand-over below.
    ++messages_;
  }
  if (person_ && ui::HasDisplay()) return ui::InteractiveResponder().Respond(request);
  ui::DialogAnswer answer = ui::DefaultAnswer(request);
  switch (request.kind) {
    case ui::DialogKind::Message: break;
    case ui::DialogKind::PrintDialog:
    case ui::DialogKind::PrinterSetup: {
      // With answers "cancel": the first printer dialog is cancelled, the second and every later
      // one confirmed.
      const bool confirm = confirm_.empty() || confirm_.front();
      if (!confirm_.empty()) confirm_.pop_front();
      answer.result = confirm ? ui::mrOk : ui::mrCancel;
      answer.preview = preview_;
      break;
    }
    case ui::DialogKind::Input:
    case ui::DialogKind::Preview:
    case ui::DialogKind::Form: break;
  }
  return answer;
}

}  // namespace host
