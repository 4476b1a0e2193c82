#pragma once
// The host forms the exports take, by the form their declarations name: each kind builds its form as the
// application would have it before the call, sets the members the request names, and calls the export
// with it; what the export wrote back into the form is reported after the call.

#include "host/EditionRows.h"
#include "host/FormMembers.h"
#include "host/HostDatabase.h"
#include "host/PrintRequest.h"

#include <functional>
#include <optional>

namespace host {

struct HostFormKind {
  QString form;  // the class name, for messages
  std::function<WrittenMembers(void* entry, const PrintRequest& request, const EditionRow& row, HostDatabase& database)>
      call;
};

const std::vector<HostFormKind>& HostFormKinds();
// The kind of the form the export's declaration names; rtl::Exception when the export has no family or
// the host builds no form of that name.
const HostFormKind& FormKindFor(const QString& exportName, const std::optional<EditionRow>& row);

}  // namespace host
