/*
 * Computes the check digits on top of Digito, which reads one character and throws for a
 * non-digit. The functions that return text index Texto's shared constants by their result, which
 * every one of them keeps between 0 and 10.
 */
#include "slipengine/model/Modulos.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace talvo::slip {
namespace {

// The results as shared constants: a digit costs no allocation.
const QString& Texto(int n) {
  static const QString kTextos[11] = {
      QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),  QStringLiteral("3"),
      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("7"),
      QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
  };
  // n must be 0 to 10; nothing checks it.
  return kTextos[n];
}

}  // namespace

int Digito(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  return rtl::StrToInt(QString(c));  // raises the run time's own conversion error for a non-digit
}

int DigitoModulo10(QStringView digits) {
  // The digits of each digit doubled, added: 7 doubled is 14, which counts 5.
  static constexpr int kDobrado[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
  int soma = 0;
  // Walks pairs from the right, the rightmost doubled. Example "123": 3 doubled adds 6, 2 adds 2,
  // then i is 0 and 1 doubled adds 2: sum 10, digit 0.
  qsizetype i = digits.size() - 1;
  for (; i >= 1; i -= 2) {
    soma += kDobrado[Digito(digits[i])];  // first: a text of two non-digits names the rightmost
    soma += Digito(digits[i - 1]);
  }
  if (i == 0) soma += kDobrado[Digito(digits[0])];
  // The outer % 10 turns a sum that is a multiple of 10 into 0 rather than 10.
  return (10 - soma % 10) % 10;
}

QString Modulo10(const QString& digits) { return Texto(DigitoModulo10(digits)); }

int SomaModulo11(QStringView digits, int base) {
  int soma = 0;
  int peso = 2;
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    soma += Digito(digits[i]) * peso;
    // Weights cycle 2..base: with base 9 the ninth digit from the right weighs 2 again.
    peso = peso >= base ? 2 : peso + 1;
  }
  return soma;
}

int DigitoModulo11(QStringView digits, int base) {
  const int d = 11 - SomaModulo11(digits, base) % 11;
  // A sum mod 11 of 0 or 1 gives 11 or 10, both returned as 0.
  return d > 9 ? 0 : d;
}

QString Modulo11(const QString& digits, int base, bool remainder) {
  if (remainder) return Texto(SomaModulo11(digits, base) % 11);
  return Texto(DigitoModulo11(digits, base));
}

QString Modulo11Padrao(const QString& digits) { return Modulo11(digits, 9, false); }

QString Modulo11Variante(const QString& digits, int base, bool remainder) {
  const int r = SomaModulo11(digits, base) % 11;
  if (remainder) return Texto(r);
  return Texto(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

QString Modulo10Pesos(const QString& digits) {
  // Weights by position from the left; the first weighs 0, so the leftmost digit never counts.
  static constexpr char kPesos[] = "019731973197319731973";
  constexpr qsizetype kMaximo = sizeof(kPesos) - 1;
  // Keeps every index within the 21 weights.
  if (digits.size() > kMaximo)
    throw rtl::Exception(
        QStringLiteral("Modulo10Pesos recebeu %1 dígitos; o máximo é %2").arg(digits.size()).arg(kMaximo));
  int soma = 0;
  for (qsizetype i = 0; i < digits.size(); ++i) soma += Digito(digits[i]) * (kPesos[i] - '0');
  return Texto(soma % 10);
}

}  // namespace talvo::slip
