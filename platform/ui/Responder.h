#pragma once
// Every dialog of the library goes through one responder: interactive by default, scripted in tests and
// headless runs, so that nothing ever waits for a person who is not there.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QDialog;

namespace ui {

enum class DialogKind { Message, Input, PrintDialog, PrinterSetup, Preview, Form };

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6
};
using TMsgDlgButtons = unsigned;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// What a dialog asks.
struct DialogRequest {
  DialogKind kind = DialogKind::Message;
  QString caption;
  QString text;                   // message, input prompt, or the report's first lines for a preview
  TMsgDlgType icon = mtCustom;    // messages only
  TMsgDlgButtons buttons = mbOK;  // messages only
  QString defaultText;            // input box
  bool preview = false;           // printer set-up: the preview check box as offered
  bool printButton = true;        // preview: whether its print button can be used
  QDialog* dialog = nullptr;      // preview, form: the window the interactive responder runs modally
};

// How it was answered. `result` is a modal result; an accepted print dialog or preview print is mrOk.
struct DialogAnswer {
  int result = mrOk;
  QString text;          // input box
  bool preview = false;  // printer set-up: the preview check box as left
  int copies = 1;        // print dialogs
  QString printer;       // print dialogs: empty keeps the current printer
  // Forms: what the scripted user does on the form (type, pick a row, click); a form it closes answers
  // with how it was closed, one left open with `result`.
  std::function<void(QDialog*)> act;
};

// The answer a dialog gets when nobody is there to answer it: its default button, its default text.
DialogAnswer DefaultAnswer(const DialogRequest& request);

class Responder {
 public:
  virtual ~Responder() = default;
  virtual DialogAnswer Respond(const DialogRequest& request) = 0;
};

// The responder a person answers through the dialogs themselves; without a display every dialog gets
// its default answer.
Responder& InteractiveResponder();

// The responder in force: the one installed last, else the interactive one.
Responder& CurrentResponder();

// Installs itself for its lifetime. Answers come from the queue in order; a dialog that finds the queue
// empty gets its default answer. Everything shown is recorded.
class ScriptedResponder : public Responder {
 public:
  ScriptedResponder();
  ~ScriptedResponder() override;
  ScriptedResponder(const ScriptedResponder&) = delete;
  ScriptedResponder& operator=(const ScriptedResponder&) = delete;

  void Queue(const DialogAnswer& answer);
  void QueueResult(int modalResult);
  void QueueText(const QString& text);

  const std::vector<DialogRequest>& Shown() const { return shown_; }
  void ClearShown() { shown_.clear(); }

  DialogAnswer Respond(const DialogRequest& request) override;

 private:
  std::deque<DialogAnswer> queue_;
  std::vector<DialogRequest> shown_;
  Responder* previous_;
};

}  // namespace ui
