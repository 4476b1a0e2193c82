/*
 * Implements the title's own behaviour: objects of exactly TcbTitulo's size are taken from a
 * shared block pool, and bank-specific answers come from the rules registered for the payee's bank
 * code. CodigoBarra validates due date and amount, asks the rules for the free field, then
 * assembles the 44-digit barcode around the check digit it computes. ModuloHsbc is a plain numeric
 * sum.
 */
#include "slipengine/model/Titulo.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"
#include "slipengine/model/BlocosDeMemoria.h"
#include "slipengine/model/CodigoBarras.h"
#include "slipengine/model/Formatar.h"
#include "slipengine/model/Modulos.h"
#include "slipengine/model/Registro.h"

#include <algorithm>

namespace talvo::slip {
namespace {

// 99,999,999.99 in currency, the largest amount the barcode's ten amount digits hold.
constexpr qint64 kMaiorValorEmCentavos = 9999999999;  // ten digits

bool SoDigitos(const QString& s) {
  for (const QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Never destroyed: a title may outlive every other static.
BlocosDeMemoria& Memoria() {
  static BlocosDeMemoria* const memoria = new BlocosDeMemoria(sizeof(TcbTitulo), alignof(TcbTitulo));
  return *memoria;
}

}  // namespace

// Dispatch is by size, so a derived class of the same size also lands in the pool, and delete
// takes the same path because it is given the same size.
void* TcbTitulo::operator new(std::size_t tamanho) {
  return tamanho == sizeof(TcbTitulo) ? Memoria().Obter() : ::operator new(tamanho);
}

void TcbTitulo::operator delete(void* p, std::size_t tamanho) {
  if (!p) return;
  if (tamanho == sizeof(TcbTitulo))
    Memoria().Devolver(p);
  else
    ::operator delete(p);
}

QString TcbTitulo::CalcularDigitoNossoNumero() const {
  return RegrasDoBanco(Cedente->ContaBancaria->Banco.Codigo(), Operacao::DigitoNossoNumero)
      .CalcularDigitoNossoNumero(*this);
}

TcbCobCodBar TcbTitulo::CodigoBarra() {
  const TcbBancoRegras& regras = RegrasDoBanco(Cedente->ContaBancaria->Banco.Codigo(), Operacao::CodigoBarra);
  const QString& banco = regras.Codigo();  // three digits, as every bank registers

  // A wrong factor, amount or free field would still give a barcode that reads as valid: refuse instead.
  if (!DataVencimento.isValid())
    throw rtl::Exception(
        QStringLiteral("O título não tem data de vencimento: o código de barras do banco %1 não pode ser gerado")
            .arg(banco));
  if (DataVencimento < BaseFatorVencimento())
    throw rtl::Exception(
        QStringLiteral("A data de vencimento %2 é anterior a 07/10/1997: o código de barras do banco %1 "
                       "não pode ser gerado")
            .arg(banco, DataVencimento.toString(QStringLiteral("dd/MM/yyyy"))));
  const qint64 centavos = ValorDocumento.Cents();
  if (centavos < 0 || centavos > kMaiorValorEmCentavos)
    throw rtl::Exception(
        QStringLiteral("O valor do documento %2 não cabe nos dez dígitos do código de barras do banco %1")
            .arg(banco, rtl::CurrToStr(ValorDocumento)));

  const QString campoLivre = regras.GetCampoLivreCodigoBarra(*this);
  ChaveASBACE = regras.ChaveASBACE(campoLivre);
  if (campoLivre.size() != 25 || !SoDigitos(campoLivre))
    throw rtl::Exception(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: \"%2\"")
                             .arg(banco, campoLivre));

  // Bank, currency 9, check digit, factor, amount in cents, free field: the check digit is Modulo 11 of
  // the other 43, 1 in place of 0.
  char16_t codigo[44];
  // Writes exactly largura decimal digits ending just before fim, filling from the right and
  // padding with zeros: 52 at width 4 gives 0052.
  const auto digitos = [](char16_t* fim, qint64 n, int largura) {
    for (int i = 0; i < largura; ++i, n /= 10) *--fim = char16_t(u'0' + n % 10);
  };
  char16_t corpo[43];
  std::copy_n(reinterpret_cast<const char16_t*>(banco.constData()), 3, corpo);
  corpo[3] = u'9';
  // Zero-based indexes 4 to 7 of corpo hold the factor and 8 to 17 the amount; for example 1234.56
  // is 123456 cents and becomes 0000123456.
  digitos(corpo + 8, FatorVencimento(DataVencimento), 4);
  digitos(corpo + 18, centavos, 10);
  std::copy_n(reinterpret_cast<const char16_t*>(campoLivre.constData()), 25, corpo + 18);
  const int digito = DigitoModulo11(QStringView(corpo, 43), 9);
  // corpo lacks the check digit; splicing it in at index 4 shifts the factor, amount and free
  // field one place right, so the free field ends up at positions 20 to 44.
  std::copy_n(corpo, 4, codigo);
  codigo[4] = char16_t(u'0' + (digito == 0 ? 1 : digito));
  std::copy_n(corpo + 4, 39, codigo + 5);

  TcbCobCodBar resultado;
  resultado.Codigo = QString(reinterpret_cast<const QChar*>(codigo), 44);
  return resultado;
}

QString TcbTitulo::ModuloHsbc(const QString& valor1, const QString& valor2, const QString& valor3) {
  return rtl::FloatToStr(rtl::StrToFloat(valor1) + rtl::StrToFloat(valor2) + rtl::StrToFloat(valor3));
}

}  // namespace talvo::slip
