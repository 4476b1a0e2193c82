/*
 * Bradesco's Modulo 11 nosso-número digit and free field, which FamiliaBradesco's overrides call.
 */
#include "slipengine/banks/FamiliaBradesco.h"

namespace talvo::slip {

using namespace campos;

QString DigitoP(const QString& digitos) {
  const int r = Modulo11(digitos, 7, true).toInt();
  // Example: r = 3 gives "8".
  return r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : QString::number(11 - r);
}

QString CampoLivreBradesco(const TcbTitulo& t) {
  return Agencia(t, 4) + Carteira(t, 2) + NossoNumero(t, 11) + NumeroConta(t, 7) + u'0';
}

QString FamiliaBradesco::CalcularDigitoNossoNumero(const TcbTitulo& t) const {
  // The digit runs over wallet and nosso número only, 13 digits.
  return DigitoP(Carteira(t, 2) + NossoNumero(t, 11));
}

}  // namespace talvo::slip
