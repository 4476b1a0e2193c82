/*
 * Builds the base rules for bank code 479, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco479()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("479"), QStringLiteral("Bank Boston"), Arquivos::Recusa);
}

}  // namespace talvo::slip
