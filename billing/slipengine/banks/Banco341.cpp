/*
 * Builds the base rules for bank code 341, file mode Arquivos::Cnab.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco341()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("341"), QStringLiteral("Banco Itaú S.A."), Arquivos::Cnab);
}

}  // namespace talvo::slip
