/*
 * Converts between xs:dateTime text and a QDateTime held in the object, with the parse cut down to
 * millisecond precision.
 */
#include "platform/soap/XSDateTime.h"

#include "platform/soap/SoapError.h"

#include <QRegularExpression>

namespace soap {

TXSDateTime::TXSDateTime(const QDateTime& value) : FValue(value) {}

QString TXSDateTime::NativeToXS() const { return FValue.toString(Qt::ISODateWithMs); }

void TXSDateTime::XSToNative(const QString& text) {
  // The service sends up to seven fraction digits; milliseconds are what QDateTime holds.
  static const QRegularExpression lexical(
      QStringLiteral(R"(^(-?\d{4,}-\d\d-\d\dT\d\d:\d\d:\d\d)(?:\.(\d+))?(Z|[+-]\d\d:\d\d)?$)"));
  const QString trimmed = text.trimmed();
  const auto m = lexical.match(trimmed);
  QDateTime value;
  if (m.hasMatch()) {
    // The fraction is padded or cut to three digits: ".1234567" gives "123", ".5" gives "500", and
    // no fraction gives "000".
    const QString ms = (m.captured(2) + QStringLiteral("000")).left(3);
    value = QDateTime::fromString(m.captured(1) + u'.' + ms + m.captured(3), Qt::ISODateWithMs);
  }
  // Raises for text the pattern rejects, and for matched text QDateTime cannot build, such as
  // month 13.
  if (!value.isValid()) throw ESOAPError(QStringLiteral("Invalid dateTime value \"%1\"").arg(text));
  FValue = value;
}

}  // namespace soap
