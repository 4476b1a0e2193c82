/*
 * Refuses --preview before anything is called, for exports whose declared preview would print or
 * change their documents; a request without --preview, or an export whose preview writes nothing,
 * passes untouched.
 */
#include "host/PreviewRefusals.h"

namespace host {

void RefusePreview(const PrintRequest& request, const EditionRow& row) {
  if (!request.preview) return;
  switch (row.preview) {
    case PreviewDone::WritesNothing: return;
    // Each refusal names the export from the request, so the message says which export lacks a
    // usable preview.
    case PreviewDone::None:
      throw UsageError(QStringLiteral("print: %1 sends a plain-text file straight to the printer and has no "
                                      "preview; leave out --preview")
                           .arg(request.exportName));
    case PreviewDone::NumbersSlips:
      throw UsageError(QStringLiteral("print: %1 numbers its slips after a preview as after a print; leave out "
                                      "--preview")
                           .arg(request.exportName));
    case PreviewDone::MarksPrinted:
      throw UsageError(QStringLiteral("print: %1 marks its invoices printed after a preview as after a print; "
                                      "leave out --preview")
                           .arg(request.exportName));
  }
}

}  // namespace host
