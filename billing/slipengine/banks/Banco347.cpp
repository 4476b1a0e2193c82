/*
 * Builds the base rules for bank code 347 with Arquivos::RecusaRetornoComoRemessa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco347()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("347"), QStringLiteral("SUDAMERIS"), Arquivos::RecusaRetornoComoRemessa);
}

}  // namespace talvo::slip
