#pragma once
// The host form of the return-invoice exports: TF_Devolucao_Nota_Saida and its print component, by value.
#include "host/HostDatabase.h"
#include "host/PrintRequest.h"

namespace host {

void CallWithReturnForm(void* entry, const PrintRequest& request, HostDatabase& database);

}  // namespace host
