/*
 * Builds the base rules for bank code 399, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco399()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("399"), QStringLiteral("HSBC"), Arquivos::Recusa);
}

}  // namespace talvo::slip
