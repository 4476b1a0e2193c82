#pragma once
// The form that fits a title, created and filled: bank 399 outside registered collection gets
// TBoletoSemRegistro, bank 104 TBoleto104, bank 021 TBoleto021, every other title TBoleto.

#include "billing/slipengine/forms/Boleto.h"

#include <memory>

namespace talvo::slip {
class TcbTitulo;
}

namespace talvo::slip::forms {

// The fill's refusals pass on; no form is left behind.
std::unique_ptr<TFormularioBoleto> BoletoPreenchido(TcbTitulo& titulo);

}  // namespace talvo::slip::forms
