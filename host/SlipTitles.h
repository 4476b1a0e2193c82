#pragma once
// The engine's titles made from the database's receivable titles: the payer from the customer, the
// payee, bank, wallet and account from the company's collection account at the title's bank.

#include "host/HostDatabase.h"
#include "slipengine/model/Titulo.h"

#include <memory>

namespace host {

// rtl::Exception naming the title when it is not there or its company has no account at its bank.
std::unique_ptr<talvo::slip::TcbTitulo> ReadSlipTitle(HostDatabase& database, qint64 key);

}  // namespace host
