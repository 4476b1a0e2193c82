/*
 * Fills the bank rules registry from the factory list; std::call_once runs the loop only on the
 * first call, even when several threads call at once.
 */
#include "billing/slipengine/Registro.h"
#include "billing/slipengine/banks/Bancos.h"

#include <mutex>

namespace talvo::slip {

void RegistraBancos() {
  static std::once_flag feito;
  std::call_once(feito, [] {
    // Codes are map keys, so a repeated code would replace the earlier rules.
    for (auto* banco : {TcbBanco707, TcbBanco237, TcbBanco001, TcbBanco004, TcbBanco275, TcbBanco356, TcbBanco033,
                        TcbBanco341, TcbBanco453, TcbBanco422, TcbBanco399, TcbBanco479, TcbBanco409, TcbBanco347,
                        TcbBanco653, TcbBanco745, TcbBanco748, TcbBanco756, TcbBanco104, TcbBanco246, TcbBanco212,
                        TcbBanco643, TcbBanco224, TcbBanco021, TcbBanco604, TcbBanco329, TcbBanco457})
      RegisterClass(banco());
  });
}

}  // namespace talvo::slip
