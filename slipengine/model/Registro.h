#pragma once
// The bank registry: rules found by the class name "TcbBanco" + three-digit code.
//
// A bank is its file under banks/, which ends with the one line that registers it:
//
//     TALVO_BANCO(TcbBanco021) { return std::make_unique<TcbBanco021Regras>(); }
//
// The line puts the function that makes the bank's rules into the library's section "talvo_bancos",
// which RegistraBancos walks: nothing else names the bank.

#include "slipengine/model/Regras.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace talvo::slip {

// What a bank's registration line leaves in the section.
using TFabricaDeBanco = std::unique_ptr<const TcbBancoRegras> (*)();

// Registers every bank's rules once; later calls do nothing. Called by the library's load sequence.
void RegistraBancos();

// Adds rules under "TcbBanco" + their code; rules already there for that name are replaced.
void RegisterClass(std::unique_ptr<const TcbBancoRegras> regras);
// The rules registered under the class name, or nullptr.
const TcbBancoRegras* FindClass(const QString& nomeClasse);
// The registered codes in ascending order.
QStringList BancosRegistrados();

// A stored bank code as the engine speaks of it: three digits, 229 served as 237.
QString CodigoDoBanco(const QString& codigoArmazenado);
// The rules of that code for the operation, or its "not available" refusal naming the code.
const TcbBancoRegras& RegrasDoBanco(const QString& codigoArmazenado, Operacao operacao);

}  // namespace talvo::slip

#define TALVO_BANCO(nome)                                                                                             \
  static std::unique_ptr<const ::talvo::slip::TcbBancoRegras> nome();                                                 \
  [[gnu::used, gnu::section("talvo_bancos")]] static const ::talvo::slip::TFabricaDeBanco talvo_banco_##nome = &nome; \
  static std::unique_ptr<const ::talvo::slip::TcbBancoRegras> nome()
