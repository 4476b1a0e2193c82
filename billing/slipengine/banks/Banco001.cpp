/*
 * Builds the base rules for bank code 001 with file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco001()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("001"), QStringLiteral("Banco do Brasil SA"), Arquivos::Recusa);
}

}  // namespace talvo::slip
