#pragma once
// The bank-slip exports take the host's titles dataset and its print component.
#include "host/HostForms.h"

namespace host {

HostFormKind SlipFormKind();

}  // namespace host
