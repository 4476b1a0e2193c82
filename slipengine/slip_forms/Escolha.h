#pragma once
// The form that fits a title, created and filled: the one its bank declares (TBoletoDoBanco::Modelo),
// TBoletoSemRegistro for a bank's CNR title outside registered collection, TBoleto for a code without rules.

#include "slipengine/slip_forms/Boleto.h"

#include <memory>

namespace talvo::slip {
class TcbTitulo;
}

namespace talvo::slip::forms {

// The fill's refusals pass on; no form is left behind.
std::unique_ptr<TFormularioBoleto> BoletoPreenchido(TcbTitulo& titulo);

}  // namespace talvo::slip::forms
