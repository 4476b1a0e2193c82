/*
 * Builds rules for bank code 246 from FamiliaAgenciaCarteira instead of the base class, with file
 * mode Arquivos::Recusa and TextosOriginalABC() as its extra argument.
 */
#include "billing/slipengine/banks/Bancos.h"
#include "billing/slipengine/banks/TextosOriginalABC.h"

namespace talvo::slip {

std::unique_ptr<const TcbBancoRegras> TcbBanco246() {
  return std::make_unique<FamiliaAgenciaCarteira>(QStringLiteral("246"), QStringLiteral("ABC do Brasil"),
                                                  Arquivos::Recusa, TextosOriginalABC());
}

}  // namespace talvo::slip
