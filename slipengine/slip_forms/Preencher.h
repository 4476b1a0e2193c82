#pragma once
// Filling a slip form from a title. Everything the slip shows is worked out first, so that a refusal
// (a blank or invalid nosso número, a title the bank cannot make a barcode of) leaves the form as it was;
// then the form's captions, fonts, positions, visibility and pictures are set. The title is only read
// (the barcode leaves its free field in ChaveASBACE, as every barcode does).

#include "slipengine/slip_forms/Boleto.h"

namespace talvo::slip {
class TcbTitulo;
class TcbBancoRegras;
}  // namespace talvo::slip

namespace talvo::slip::forms {

// The rules registered under the payee's bank code as stored, which the slip asks what it does its own
// way; none for a code without rules of its own (229 prints the common slip).
const TcbBancoRegras* RegrasDoBoleto(const TcbTitulo& titulo);

void PreencherBoleto(TcbTitulo& titulo, TBoleto& boleto);
void PreencherBoleto021(TcbTitulo& titulo, TBoleto021& boleto);
void PreencherBoleto104(TcbTitulo& titulo, TBoleto104& boleto);
void PreencherBoletoSemRegistro(TcbTitulo& titulo, TBoletoSemRegistro& boleto);

// The bars and spaces of the title's barcode in modules, bar first: the engine's pattern with a narrow
// element one module wide and a wide one three.
std::vector<int> LargurasDasBarras(const QString& codigo);

}  // namespace talvo::slip::forms
