/*
 * Refuses an over-full invoice with a message and a silent abort. A line count equal to the limit
 * still passes.
 */
#include "print/common/ItemLimit.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

namespace talvo {

void RecusaItens() {
  ui::MessageDlg("A nota possui mais itens que o permitido!", ui::mtInformation, ui::mbOK);
  rtl::Abort();
}

void RecusaAcimaDoLimite(int linhasItens, int limite) {
  if (linhasItens > limite) RecusaItens();
}

}  // namespace talvo
