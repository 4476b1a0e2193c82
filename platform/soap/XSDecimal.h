#pragma once

#include "platform/soap/Remotable.h"

#include <QString>

namespace soap {

// An xs:decimal value, held as its lexical form so that no digit is lost to floating point.
class TXSDecimal : public TRemotable {
 public:
  TXSDecimal() = default;
  // Raises ESOAPError for a text that is no decimal.
  explicit TXSDecimal(const QString& text);

  QString DecimalString() const { return FText; }
  QString NativeToXS() const { return FText; }
  void XSToNative(const QString& text);

 private:
  QString FText = QStringLiteral("0");
};

}  // namespace soap
