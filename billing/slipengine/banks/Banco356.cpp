/*
 * Builds the base rules for bank code 356 with file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco356()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("356"), QStringLiteral("Banco Real ABN AMRO"), Arquivos::Recusa);
}

}  // namespace talvo::slip
