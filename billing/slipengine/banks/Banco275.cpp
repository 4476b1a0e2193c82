/*
 * Builds the base rules for bank code 275 with file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco275()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("275"), QStringLiteral("Banco Real S.A."), Arquivos::Recusa);
}

}  // namespace talvo::slip
