/*
 * Routes every dialog request to one responder: a function-local pointer holds the scripted
 * responder installed last, and CurrentResponder falls back to the interactive one while it is
 * null. Scripted responders form a chain, each saving the one before it and putting it back on
 * destruction, so they must be destroyed in reverse order of construction. DefaultAnswer serves
 * both the interactive path without a display and a script whose queue has run out.
 */
#include "platform/ui/Responder.h"

#include "platform/ui/Application.h"
#include "platform/ui/InteractiveDialogs.h"

#include <QDialog>

namespace ui {

namespace {

// A message's default button: the affirmative one it has, else the first of the others.
int DefaultButton(TMsgDlgButtons buttons) {
  // Checked in this order, so the first affirmative button wins: mbNo|mbCancel gives mrNo and
  // mbYes|mbNo gives mrYes; with no button bit set the loop finds nothing and mrOk is returned.
  static const std::pair<TMsgDlgBtn, TModalResult> order[] = {{mbYes, mrYes},      {mbOK, mrOk}, {mbAbort, mrAbort},
                                                              {mbRetry, mrRetry},  {mbNo, mrNo}, {mbIgnore, mrIgnore},
                                                              {mbCancel, mrCancel}};
  for (const auto& [button, result] : order)
    if (buttons & button) return result;
  return mrOk;
}

class PersonResponder : public Responder {
 public:
  DialogAnswer Respond(const DialogRequest& request) override {
    EnsureQApplication();
    if (!HasDisplay()) return DefaultAnswer(request);
    return RunInteractive(request);
  }
};

Responder*& Installed() {
  static Responder* installed = nullptr;
  return installed;
}

}  // namespace

DialogAnswer DefaultAnswer(const DialogRequest& request) {
  DialogAnswer answer;
  switch (request.kind) {
    case DialogKind::Message: answer.result = DefaultButton(request.buttons); break;
    case DialogKind::Input: answer.text = request.defaultText; break;
    case DialogKind::PrinterSetup: answer.preview = request.preview; break;
    // Keeps the answer's defaults: mrOk, one copy and an empty printer, which keeps the current
    // printer.
    case DialogKind::PrintDialog: break;
    case DialogKind::Preview: answer.result = mrCancel; break;  // closed without printing
    case DialogKind::Form: answer.result = mrCancel; break;     // closed by its window's close box
  }
  return answer;
}

Responder& InteractiveResponder() {
  static PersonResponder person;
  return person;
}

Responder& CurrentResponder() {
  Responder* installed = Installed();
  return installed ? *installed : InteractiveResponder();
}

ScriptedResponder::ScriptedResponder() : previous_(Installed()) { Installed() = this; }

ScriptedResponder::~ScriptedResponder() { Installed() = previous_; }

void ScriptedResponder::Queue(const DialogAnswer& answer) { queue_.push_back(answer); }

void ScriptedResponder::QueueResult(int modalResult) {
  DialogAnswer answer;
  answer.result = modalResult;
  queue_.push_back(answer);
}

void ScriptedResponder::QueueText(const QString& text) {
  DialogAnswer answer;
  answer.text = text;
  queue_.push_back(answer);
}

DialogAnswer ScriptedResponder::Respond(const DialogRequest& request) {
  shown_.push_back(request);
  shown_.back().dialog = nullptr;  // the window does not outlive the call
  if (queue_.empty()) return DefaultAnswer(request);
  DialogAnswer answer = queue_.front();
  queue_.pop_front();
  // An act runs only for a form that came with a window; for other kinds, or without a window, the
  // queued answer is returned as it is.
  if (request.kind == DialogKind::Form && answer.act && request.dialog) {
    request.dialog->setResult(-1);  // not closed yet
    answer.act(request.dialog);
    const int closed = request.dialog->result();
    // Accepted (1) and Rejected (0) become mrOk and mrCancel; any other positive code passes
    // through, and a result still at -1 means the act left the form open, so the queued result is
    // kept.
    if (closed == QDialog::Accepted)
      answer.result = mrOk;
    else if (closed == QDialog::Rejected)
      answer.result = mrCancel;
    else if (closed > 0)
      answer.result = closed;  // a modal result of the form's own
  }
  return answer;
}

}  // namespace ui
