#pragma once
// The library's modal dialogs. Each goes through the responder in force (platform/ui/Responder.h).
#include "platform/ui/Responder.h"

#include <QString>

namespace ui {

// A message with the caption of its kind ("Erro", "Aviso", ...); returns the modal result of the button.
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);

// A message with a caption of the caller's.
int MessageBox(const QString& text, const QString& caption, TMsgDlgType icon, TMsgDlgButtons buttons = mbOK);

// The text typed, or `defaultText` when the box is cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

}  // namespace ui
