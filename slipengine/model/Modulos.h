#pragma once
// Check digits of the banking standard. Each reads its text one decimal digit at a time; any other
// character raises rtl::EConvertError, as the callers zero-fill their fields first.

#include <QString>
#include <QStringView>

namespace talvo::slip {

// Weights 2, 1, 2, ... from the right, the digits of each product added; 10 minus the sum mod 10 (10 -> 0).
QString Modulo10(const QString& digits);
// Weights 2..base from the right, repeating; r = sum mod 11. With remainder: r itself ("0".."10");
// otherwise 11 - r, or 0 when that exceeds 9.
QString Modulo11(const QString& digits, int base, bool remainder);
// Modulo11 with base 9 and no remainder.
QString Modulo11Padrao(const QString& digits);
// Modulo11's sum; without remainder r = 0 gives 1, r = 1 gives 0, otherwise 11 - r.
QString Modulo11Variante(const QString& digits, int base, bool remainder);
// Weights 0, 1, 9, 7, 3, 1, 9, 7, 3, ... from the LEFT; the plain sum mod 10. At most 21 digits.
QString Modulo10Pesos(const QString& digits);

// The value of one decimal digit; rtl::EConvertError for any other character.
int Digito(QChar c);
// The weighted sum of Modulo11 (weights 2..base from the right).
int SomaModulo11(QStringView digits, int base);
// Modulo10 and Modulo11 without remainder as numbers, over characters in place.
int DigitoModulo10(QStringView digits);
int DigitoModulo11(QStringView digits, int base);

}  // namespace talvo::slip
