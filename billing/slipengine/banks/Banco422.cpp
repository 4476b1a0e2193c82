/*
 * Builds the base rules for bank code 422, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco422()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("422"), QStringLiteral("Banco Safra"), Arquivos::Recusa);
}

}  // namespace talvo::slip
