/*
 * Builds the base rules for bank code 033, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco033()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("033"), QStringLiteral("Santander"), Arquivos::Recusa);
}

}  // namespace talvo::slip
