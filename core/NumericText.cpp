/*
 * Reads a number out of free text: digits and the first decimal separator of the format settings
 * are kept, everything else skipped.
 */
#include "core/TextRoutines.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

namespace talvo {

double TextoParaValor(const QString& Texto) {
  const QChar separador = rtl::FormatSettings().DecimalSeparator;
  // The leading "0" gives a convertible text even with no digits, or one starting at the
  // separator: ",5" becomes "0,5".
  QString digitos = QStringLiteral("0");
  bool temSeparador = false;
  for (QChar c : Texto) {
    if (c >= u'0' && c <= u'9') {
      digitos += c;
    } else if (c == separador && !temSeparador) {
      digitos += c;
      temSeparador = true;
    }
  }
  const double valor = rtl::StrToFloat(digitos);
  // "-1.234,56" with ',' as separator gathers "01234,56", so -1234.56; a lone "-" stays 0, not
  // negative.
  return digitos != u"0" && Texto.startsWith(u'-') ? -valor : valor;
}

double ValorNumerico(const QString& Texto, const QString& NomeComponente) {
  return Texto == NomeComponente ? 0 : TextoParaValor(Texto);
}

}  // namespace talvo
