/*
 * Builds the base rules for bank code 021, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco021()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("021"), QStringLiteral("BANESTES"), Arquivos::Recusa);
}

}  // namespace talvo::slip
