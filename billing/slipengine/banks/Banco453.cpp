/*
 * Builds the base rules for bank code 453, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco453()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("453"), QStringLiteral("BANCO RURAL"), Arquivos::Recusa);
}

}  // namespace talvo::slip
