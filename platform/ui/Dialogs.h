#pragma once
// The library's modal dialogs. Each goes through the responder in force (platform/ui/Responder.h).
#include "platform/rtl/Component.h"
#include "platform/ui/Responder.h"

#include <QString>

namespace ui {

// A message with the caption of its kind ("Erro", "Aviso", ...); returns the modal result of the button.
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);

// A message with a caption of the caller's.
int MessageBox(const QString& text, const QString& caption, TMsgDlgType icon, TMsgDlgButtons buttons = mbOK);

// The text typed, or `defaultText` when the box is cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

// The standard print dialog of a form. A confirmed choice becomes the process's printer (ui::Printer()).
class TPrintDialog : public rtl::TComponent {
 public:
  explicit TPrintDialog(rtl::TComponent* AOwner = nullptr) : rtl::TComponent(AOwner) {}
  bool Execute();  // true when the user confirms
  int Copies = 1;
};

}  // namespace ui
