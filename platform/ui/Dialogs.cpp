/*
 * Builds a DialogRequest for each of the library's message, input and print dialogs and hands it
 * to the responder in force. Each function reads back only what it needs from the DialogAnswer;
 * none of them opens a window itself.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Printer.h"

#include <QPrinter>

namespace ui {

namespace {

QString CaptionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return QStringLiteral("Aviso");
    case mtError: return QStringLiteral("Erro");
    case mtInformation: return QStringLiteral("Informação");
    case mtConfirmation: return QStringLiteral("Confirmação");
    // mtCustom has no caption of its own and gets an empty one.
    case mtCustom: break;
  }
  return QString();
}

}  // namespace

int MessageBox(const QString& text, const QString& caption, TMsgDlgType icon, TMsgDlgButtons buttons) {
  DialogRequest request;
  request.kind = DialogKind::Message;
  request.caption = caption;
  request.text = text;
  request.icon = icon;
  request.buttons = buttons;
  return CurrentResponder().Respond(request).result;
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return MessageBox(text, CaptionOf(type), type, buttons);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
  DialogRequest request;
  request.kind = DialogKind::Input;
  request.caption = caption;
  request.text = prompt;
  request.defaultText = defaultText;
  const DialogAnswer answer = CurrentResponder().Respond(request);
  // A cancelled box returns the caller's default text, even when the answer carries text of its
  // own.
  return answer.result == mrOk ? answer.text : defaultText;
}

bool TPrintDialog::Execute() {
  DialogRequest request;
  request.kind = DialogKind::PrintDialog;
  request.caption = QStringLiteral("Imprimir");
  const DialogAnswer answer = CurrentResponder().Respond(request);
  if (answer.result != mrOk) return false;
  // A count below one, e.g. 0 from a responder that sets none, is raised to one. An empty printer
  // name leaves the process's printer as it is.
  Copies = std::max(answer.copies, 1);
  if (!answer.printer.isEmpty()) Printer().setPrinterName(answer.printer);
  Printer().setCopyCount(Copies);
  return true;
}

}  // namespace ui
