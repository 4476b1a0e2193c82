/*
 * Builds the base rules for bank code 745, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco745()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("745"), QStringLiteral("CITIBANK"), Arquivos::Recusa);
}

}  // namespace talvo::slip
