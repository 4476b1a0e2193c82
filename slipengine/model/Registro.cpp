#include "slipengine/model/Registro.h"

#include "slipengine/model/Formatar.h"

#include <array>
#include <map>
#include <mutex>

// Bounds of the banks' registration lines; weak, so that a program linking no bank still links.
extern "C" {
extern const talvo::slip::TFabricaDeBanco __start_talvo_bancos[] __attribute__((weak));
extern const talvo::slip::TFabricaDeBanco __stop_talvo_bancos[] __attribute__((weak));
}

namespace talvo::slip {
namespace {

std::map<QString, std::unique_ptr<const TcbBancoRegras>>& Classes() {
  static std::map<QString, std::unique_ptr<const TcbBancoRegras>> classes;
  return classes;
}

// The same rules by the number of a three-digit code: the engine looks a bank up on every title.
std::array<const TcbBancoRegras*, 1000>& PorNumero() {
  static std::array<const TcbBancoRegras*, 1000> porNumero{};
  return porNumero;
}

// The number of a code of three ASCII digits, or -1.
int Numero(const QString& codigo) {
  if (codigo.size() != 3) return -1;
  int n = 0;
  for (const QChar c : codigo) {
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

const QString kPrefixo = QStringLiteral("TcbBanco");

}  // namespace

void RegistraBancos() {
  static std::once_flag feito;
  std::call_once(feito, [] {
    if (!__start_talvo_bancos) return;
    for (const TFabricaDeBanco* banco = __start_talvo_bancos; banco != __stop_talvo_bancos; ++banco)
      RegisterClass((*banco)());
  });
}

void RegisterClass(std::unique_ptr<const TcbBancoRegras> regras) {
  const QString nome = kPrefixo + regras->Codigo();
  const int numero = Numero(regras->Codigo());
  if (numero >= 0) PorNumero()[size_t(numero)] = regras.get();
  Classes()[nome] = std::move(regras);
}

const TcbBancoRegras* FindClass(const QString& nomeClasse) {
  const auto it = Classes().find(nomeClasse);
  return it == Classes().end() ? nullptr : it->second.get();
}

QStringList BancosRegistrados() {
  QStringList codigos;
  for (const auto& [nome, regras] : Classes()) codigos.append(regras->Codigo());
  return codigos;
}

QString CodigoDoBanco(const QString& codigoArmazenado) {
  const QString codigo = Formatar(codigoArmazenado, 3);
  // 229 is a correspondent of 237: its slips are 237's, in the barcode and in every message.
  return codigo == u"229" ? QStringLiteral("237") : codigo;
}

const TcbBancoRegras& RegrasDoBanco(const QString& codigoArmazenado, Operacao operacao) {
  const int numero = Numero(codigoArmazenado);
  if (numero >= 0) {
    const TcbBancoRegras* regras = PorNumero()[size_t(numero == 229 ? 237 : numero)];
    if (regras) return *regras;
  }
  const QString codigo = CodigoDoBanco(codigoArmazenado);
  const TcbBancoRegras* regras = FindClass(kPrefixo + codigo);
  if (!regras) TcbBancoRegras::RecusarBanco(operacao, codigo);
  return *regras;
}

}  // namespace talvo::slip
