/*
 * Builds the base rules for bank code 653 with file mode Arquivos::Cnab.
 */
#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco653()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("653"), QStringLiteral("Banco Indusval S. A. - Voiter"), Arquivos::Cnab);
}

}  // namespace talvo::slip
