#pragma once

#include "platform/soap/Remotable.h"

#include <QDateTime>
#include <QString>

namespace soap {

// An xs:dateTime value. A text without zone is local time; "Z" or an offset is kept as given.
class TXSDateTime : public TRemotable {
 public:
  TXSDateTime() = default;
  explicit TXSDateTime(const QDateTime& value);

  QDateTime AsDateTime() const { return FValue; }
  void SetAsDateTime(const QDateTime& value) { FValue = value; }

  // Lexical form on the wire; XSToNative raises ESOAPError for a text that is no dateTime.
  QString NativeToXS() const;
  void XSToNative(const QString& text);

 private:
  QDateTime FValue;
};

}  // namespace soap
