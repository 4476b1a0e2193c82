/*
 * Registers bank 246 on FamiliaAgenciaCarteira with Arquivos::Recusa, its four logo names, and the
 * same slip texts as bank 212 from TextosOriginalABC.
 */
#include "slipengine/banks/TextosOriginalABC.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {

TALVO_BANCO(TcbBanco246) {
  return std::make_unique<FamiliaAgenciaCarteira>(
      QStringLiteral("246"), QStringLiteral("ABC do Brasil"), Arquivos::Recusa, TextosOriginalABC(),
      TBoletoDoBanco{.Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaABC"),
                                  .Recibo = QStringLiteral("imgNomeBancoABC"),
                                  .Registro = QStringLiteral("imgNomeBancoABC2"),
                                  .Compensacao = QStringLiteral("imgNomeBancoABC3")}});
}

}  // namespace talvo::slip
