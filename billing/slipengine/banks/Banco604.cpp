/*
 * Builds the base rules for bank code 604 with file mode Arquivos::RecusaRetornoComoRemessa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco604()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("604"), QStringLiteral("BANCO INDUSTRIAL DO BRASIL"), Arquivos::RecusaRetornoComoRemessa);
}

}  // namespace talvo::slip
