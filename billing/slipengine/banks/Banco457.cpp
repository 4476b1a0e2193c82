/*
 * Builds the base rules for bank code 457, file mode Arquivos::Nenhum.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco457()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("457"), QStringLiteral("UY3"), Arquivos::Nenhum);
}

}  // namespace talvo::slip
