/*
 * Checks decimal text against the lexical pattern and stores it trimmed but otherwise unchanged.
 */
#include "platform/soap/XSDecimal.h"

#include "platform/soap/SoapError.h"

#include <QRegularExpression>

namespace soap {

TXSDecimal::TXSDecimal(const QString& text) { XSToNative(text); }

void TXSDecimal::XSToNative(const QString& text) {
  // Accepts "5.", ".5" and "+1.20"; rejects empty text and exponent forms such as "1e3".
  static const QRegularExpression lexical(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
  const QString trimmed = text.trimmed();
  if (!lexical.match(trimmed).hasMatch()) throw ESOAPError(QStringLiteral("Invalid decimal value \"%1\"").arg(text));
  // Sign and trailing zeros are kept as sent.
  FText = trimmed;
}

}  // namespace soap
