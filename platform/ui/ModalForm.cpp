/*
 * Hands a form to the responder in force as a Form request captioned by its title, returning the
 * result.
 */
#include "platform/ui/ModalForm.h"

#include "platform/ui/Responder.h"

namespace ui {

int ShowModal(QDialog& form) {
  DialogRequest request;
  request.kind = DialogKind::Form;
  request.caption = form.windowTitle();
  request.dialog = &form;
  return CurrentResponder().Respond(request).result;
}

}  // namespace ui
