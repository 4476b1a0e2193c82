/*
 * Builds the base rules for bank code 004 with file mode Arquivos::Recusa.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco004()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("004"), QStringLiteral("BANCO DO NORDESTE"), Arquivos::Recusa);
}

}  // namespace talvo::slip
