/*
 * Builds the base rules for bank code 212 with file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco212()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("212"), QStringLiteral(" Banco Original S/A"), Arquivos::Recusa);
}

}  // namespace talvo::slip
