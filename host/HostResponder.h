#pragma once
// How the reference host answers the library's dialogs: message boxes are printed as "KIND: text" on
// the error stream and get their default button; printer dialogs take the scripted answers in order
// (ok when none is left); everything else gets its default answer, unless a person answers (below).

#include "platform/ui/Responder.h"

#include <QStringList>
#include <QTextStream>
#include <deque>

namespace host {

// A scripted responder installs itself for its lifetime; this one answers in its own way.
class HostResponder : public ui::ScriptedResponder {
 public:
  // Installs itself for its lifetime. `answers` are "ok" or "cancel"; `preview` ticks the preview box.
  HostResponder(QTextStream& err, const QStringList& answers, bool preview);
  // Under a display, the person at the screen answers every dialog through the dialog itself, so that a
  // form runs until it is closed; message boxes are printed all the same. Without one nothing changes.
  void LetThePersonAnswer() { person_ = true; }
  ui::DialogAnswer Respond(const ui::DialogRequest& request) override;
  // The message boxes shown so far.
  int MessagesShown() const { return messages_; }

 private:
  QTextStream& err_;
  int messages_ = 0;
  std::deque<bool> confirm_;
  bool preview_;
  bool person_ = false;
};

// "ok" -> true, "cancel" -> false; UsageError otherwise.
bool ParseAnswer(const QString& answer);

}  // namespace host
