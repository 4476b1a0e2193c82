#pragma once
// The certificate parameter form's kind: the sanitary certificate and animal transit guide exports.
#include "host/EditionRows.h"
#include "host/FormMembers.h"
#include "host/HostDatabase.h"
#include "host/PrintRequest.h"

namespace host {

// The form for the one invoice of --keys (its internal key), its queries open and the report open on
// RDprint1; the export is called with the host's variable, then the report is closed, or discarded
// when the export failed or refused. The form's working fields the export changed are returned.
// The form's variant item query is the one opened for an edition whose declaration says so.
WrittenMembers CallWithCertificateForm(void* entry, const PrintRequest& request, const EditionRow& row,
                                       HostDatabase& database);

}  // namespace host
