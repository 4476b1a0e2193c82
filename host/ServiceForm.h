#pragma once
// The host form of the standalone service-invoice export: TF_Nota_Servico with its datasets prepared for
// the invoices of --keys, and its print component, by value.
#include "host/HostDatabase.h"
#include "host/PrintRequest.h"

namespace host {

void CallWithServiceForm(void* entry, const PrintRequest& request, HostDatabase& database);

}  // namespace host
