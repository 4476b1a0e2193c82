#pragma once
// The designs of the four slip forms: TBoleto's in full, the other three as its rows changed.

#include "slipengine/slip_forms/Desenho.h"

namespace talvo::slip::forms {

TDesenhoBoleto DesenhoBoleto();
TDesenhoBoleto DesenhoBoleto104();
TDesenhoBoleto DesenhoBoleto021();
TDesenhoBoleto DesenhoBoletoSemRegistro();

}  // namespace talvo::slip::forms
