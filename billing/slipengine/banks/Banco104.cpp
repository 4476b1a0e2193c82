/*
 * Builds the base rules for bank code 104 with file mode Arquivos::Cnab.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco104()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("104"), QStringLiteral("Caixa Econ. Federal"), Arquivos::Cnab);
}

}  // namespace talvo::slip
