#pragma once
// The nosso-número digit that banks 275 and 356 share.

#include "slipengine/banks/Campos.h"

namespace talvo::slip {

inline QString DigitoReal(const TcbTitulo& t) {
  using namespace campos;
  return Modulo10(NossoNumero(t, 15) + Agencia(t, 4) + NumeroConta(t, 7));
}

}  // namespace talvo::slip
