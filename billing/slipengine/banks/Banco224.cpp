/*
 * Builds the base rules for bank code 224, file mode Arquivos::Nenhum.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco224()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("224"), QStringLiteral("BANCO FIBRA"), Arquivos::Nenhum);
}

}  // namespace talvo::slip
