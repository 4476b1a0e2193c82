#pragma once
// The prints that --preview cannot turn into a preview: refused before the call, so that a preview asked
// for never ends in a printed page or in an invoice numbered and marked printed.

#include "host/PrintRequest.h"

namespace host {

// An export that sends a plain-text file straight to the printer has no preview at all; UsageError.
void RefusePreviewOfPlainText(const PrintRequest& request);
// An invoice edition that asks the form's own print dialog, which has no preview box, and writes its
// invoices back after a preview as after a print; brantel hands the call to such a form when the
// invoice its list stands on is of company 6. UsageError.
void RefusePreviewThatWritesBack(const PrintRequest& request, int listedCompany);

}  // namespace host
