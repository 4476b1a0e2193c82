/*
 * Builds the base rules for bank code 643, file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco643()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("643"), QStringLiteral("Banco Pine S/A"), Arquivos::Recusa);
}

}  // namespace talvo::slip
