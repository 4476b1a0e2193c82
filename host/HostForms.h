#pragma once
// The host forms the exports take, by the export's name: each kind builds its form as the application
// would have it before the call, sets the members the request names, and calls the export with it.

#include "host/HostDatabase.h"
#include "host/PrintRequest.h"

#include <functional>

namespace host {

struct HostFormKind {
    QString form;  // the class name, for messages
    std::function<bool(const QString& exportName)> takes;
    std::function<void(void* entry, const PrintRequest& request, HostDatabase& database)> call;
};

const std::vector<HostFormKind>& HostFormKinds();
// rtl::Exception when the host builds no form for that export.
const HostFormKind& FormKindFor(const QString& exportName);

}  // namespace host
