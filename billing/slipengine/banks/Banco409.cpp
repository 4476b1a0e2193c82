/*
 * Builds the base rules for bank code 409, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco409()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("409"), QStringLiteral("UNIBANCO"), Arquivos::Recusa);
}

}  // namespace talvo::slip
