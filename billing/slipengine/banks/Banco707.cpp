/*
 * Builds the base rules for bank code 707, file mode Arquivos::Nenhum.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco707()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("707"), QStringLiteral("DAYCOVAL"), Arquivos::Nenhum);
}

}  // namespace talvo::slip
