#pragma once
// The prints that --preview cannot turn into a preview: refused before the call, so that a preview asked
// for never ends in a printed page or in a document numbered or marked printed.

#include "host/PrintRequest.h"

namespace host {

// An export that sends a plain-text file straight to the printer has no preview at all; UsageError.
void RefusePreviewOfPlainText(const PrintRequest& request);
// A print that writes its documents back after a preview as after a print, since the preview of the
// application it was made for prints from its window: every export of the standalone-invoice, return,
// service-invoice and bank-slip forms (`form`, the export's host form), whose frames write back after a
// preview, and the outgoing-invoice editions that do. UsageError.
void RefusePreviewThatWritesBack(const PrintRequest& request, const QString& form);

}  // namespace host
