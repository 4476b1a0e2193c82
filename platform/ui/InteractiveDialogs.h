#pragma once
// The dialogs a person answers; reached only through the interactive responder.
#include "platform/ui/Responder.h"

namespace ui {

DialogAnswer RunInteractive(const DialogRequest& request);

}  // namespace ui
