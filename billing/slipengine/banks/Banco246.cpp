#include "billing/slipengine/banks/Bancos.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco246()
{
    return std::make_unique<TcbBancoRegras>(QStringLiteral("246"), QStringLiteral("ABC do Brasil"), Arquivos::Recusa);
}

}  // namespace talvo::slip
