/*
 * Builds the base rules for bank code 237, file mode Arquivos::Nenhum.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco237()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("237"), QStringLiteral("BRADESCO S.A."), Arquivos::Nenhum);
}

}  // namespace talvo::slip
