/*
 * Builds the base rules for bank code 748, file mode Arquivos::Nenhum.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco748()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("748"), QStringLiteral("SICREDI"), Arquivos::Nenhum);
}

}  // namespace talvo::slip
