/*
 * Check digits of digit strings: module 10 with alternating weights, module 11 with weights
 * cycling from 2 up to a base, a variant mapping of the module 11 remainder, and module 10 with a
 * fixed weight sequence.
 */
#include "billing/slipengine/Modulos.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace talvo::slip {

int Digito(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return rtl::StrToInt(QString(c));  // raises the run time's own conversion error for a non-digit
}

QString Modulo10(const QString& digits)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const int produto = Digito(digits[i]) * peso;
        // From the right the weights are 2, 1, 2 and so on, and a two-digit product adds its
        // digits, so 7×2 = 14 counts as 5. For "123": 6 + 2 + 2 = 10, giving 0.
        soma += produto / 10 + produto % 10;
        peso = 3 - peso;
    }
    return QString::number((10 - soma % 10) % 10);
}

int SomaModulo11(const QString& digits, int base)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        soma += Digito(digits[i]) * peso;
        // Base 9 gives weights 2, 3 ... 9, then 2 again.
        peso = peso >= base ? 2 : peso + 1;
    }
    return soma;
}

QString Modulo11(const QString& digits, int base, bool remainder)
{
    const int r = SomaModulo11(digits, base) % 11;
    if (remainder)
        return QString::number(r);
    const int d = 11 - r;
    // E.g. "123" at base 9: 6 + 6 + 4 = 16, remainder 5, digit 6. Remainders 0 and 1 both give 0.
    return QString::number(d > 9 ? 0 : d);
}

QString Modulo11Padrao(const QString& digits)
{
    return Modulo11(digits, 9, false);
}

QString Modulo11Variante(const QString& digits, int base, bool remainder)
{
    const int r = SomaModulo11(digits, base) % 11;
    if (remainder)
        return QString::number(r);
    // A remainder of 0 gives 1 and a remainder of 1 gives 0; any other gives 11 minus it.
    return QString::number(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

QString Modulo10Pesos(const QString& digits)
{
    static const QString kPesos = QStringLiteral("019731973197319731973");
    if (digits.size() > kPesos.size())
        throw rtl::Exception(QStringLiteral("Modulo10Pesos recebeu %1 dígitos; o máximo é %2")
                                 .arg(digits.size())
                                 .arg(kPesos.size()));
    int soma = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        soma += Digito(digits[i]) * Digito(kPesos[i]);
    // Weights pair with the digits from the left, and the digit is the sum's remainder itself, not
    // its complement.
    return QString::number(soma % 10);
}

}  // namespace talvo::slip
