/*
 * Creates the slip form that matches a title's bank code and fills it with that form's Preencher
 * routine; the caller owns the result through a unique_ptr to the common base TFormularioBoleto.
 */
#include "billing/slipengine/forms/Escolha.h"

#include "billing/slipengine/Titulo.h"
#include "billing/slipengine/forms/Preencher.h"

namespace talvo::slip::forms {

std::unique_ptr<TFormularioBoleto> BoletoPreenchido(TcbTitulo& titulo) {
  const QString& codigo = titulo.Cedente->ContaBancaria->Banco.Codigo();
  // A 399 title whose CobrancaRegistrada is nonzero fails this test, matches none of the tests
  // below and gets the generic TBoleto.
  if (codigo == u"399" && titulo.CobrancaRegistrada == 0) {
    auto boleto = std::make_unique<TBoletoSemRegistro>();
    PreencherBoletoSemRegistro(titulo, *boleto);
    return boleto;
  }
  if (codigo == u"104") {
    auto boleto = std::make_unique<TBoleto104>();
    PreencherBoleto104(titulo, *boleto);
    return boleto;
  }
  if (codigo == u"021") {
    auto boleto = std::make_unique<TBoleto021>();
    PreencherBoleto021(titulo, *boleto);
    return boleto;
  }
  auto boleto = std::make_unique<TBoleto>();
  PreencherBoleto(titulo, *boleto);
  return boleto;
}

}  // namespace talvo::slip::forms
