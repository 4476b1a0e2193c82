#pragma once
// Bradesco's digit and plain free field, which 329 and 457 also use.

#include "slipengine/banks/Campos.h"
#include "slipengine/model/Regras.h"

namespace talvo::slip {

// Modulo 11, base 7, with its remainder mapped: 0 gives "0", 1 gives "P", r gives 11 - r.
QString DigitoP(const QString& digitos);

// Agency (4), wallet (2), nosso número (11), account (7), "0".
QString CampoLivreBradesco(const TcbTitulo& t);

// Banks 329 and 457: Bradesco's digit and free field, their own slip texts.
class FamiliaBradesco : public TcbBancoRegras {
 public:
  using TcbBancoRegras::TcbBancoRegras;

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override;
  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override { return CampoLivreBradesco(t); }
};

}  // namespace talvo::slip
