/*
 * Builds the base rules for bank code 329, file mode Arquivos::Nenhum.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco329()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("329"), QStringLiteral("QI SCD"), Arquivos::Nenhum);
}

}  // namespace talvo::slip
