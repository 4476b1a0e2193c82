/*
 * Picks the form class for a title and returns it already filled. Preenchido ties each form type
 * to its fill function at compile time, so a form can only reach the fill written for it.
 */
#include "slipengine/slip_forms/Escolha.h"

#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"
#include "slipengine/slip_forms/Preencher.h"

namespace talvo::slip::forms {

namespace {

template <class TForma, void (*Preencher)(TcbTitulo&, TForma&)>
std::unique_ptr<TFormularioBoleto> Preenchido(TcbTitulo& titulo) {
  auto boleto = std::make_unique<TForma>();
  Preencher(titulo, *boleto);
  return boleto;
}

}  // namespace

std::unique_ptr<TFormularioBoleto> BoletoPreenchido(TcbTitulo& titulo) {
  const TcbBancoRegras* regras = RegrasDoBoleto(titulo);
  if (!regras) return Preenchido<TBoleto, PreencherBoleto>(titulo);
  const TBoletoDoBanco& banco = regras->Boleto();
  // This check runs before the switch, so an unregistered title of a CNR bank gets the
  // unregistered form even when the bank declares Boleto104 or Boleto021.
  if (banco.Cnr && titulo.CobrancaRegistrada == 0)
    return Preenchido<TBoletoSemRegistro, PreencherBoletoSemRegistro>(titulo);
  switch (banco.Modelo) {
    case TModeloBoleto::Boleto104: return Preenchido<TBoleto104, PreencherBoleto104>(titulo);
    case TModeloBoleto::Boleto021: return Preenchido<TBoleto021, PreencherBoleto021>(titulo);
    case TModeloBoleto::SemRegistro: return Preenchido<TBoletoSemRegistro, PreencherBoletoSemRegistro>(titulo);
    case TModeloBoleto::Boleto: break;
  }
  return Preenchido<TBoleto, PreencherBoleto>(titulo);
}

}  // namespace talvo::slip::forms
