#pragma once
// The prints that --preview cannot turn into a preview: refused before the call, so that a preview asked
// for never ends in a printed page or in a document numbered or marked printed.

#include "host/EditionRows.h"
#include "host/PrintRequest.h"

namespace host {

// UsageError for a preview asked of an export that has none (it sends a plain-text file straight to the
// printer), or that writes its documents back after a preview as after a print, since the preview of the
// application it was made for prints from its window: what the export's declaration says.
void RefusePreview(const PrintRequest& request, const EditionRow& row);

}  // namespace host
