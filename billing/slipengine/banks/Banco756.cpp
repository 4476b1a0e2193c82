/*
 * Builds the base rules for bank code 756, file mode Arquivos::Nenhum.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco756()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("756"), QStringLiteral("SICOOB"), Arquivos::Nenhum);
}

}  // namespace talvo::slip
