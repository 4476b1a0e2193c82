/*
 * Keeps each message also as UTF-8, so what() returns bytes the exception itself owns.
 */
#include "platform/rtl/Exceptions.h"

namespace rtl {

Exception::Exception(const QString& message) : message_(message), utf8_(message.toUtf8()) {}

void Exception::SetMessage(const QString& message) {
  // Both copies change together.
  message_ = message;
  utf8_ = message.toUtf8();
}

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}

void Abort() { throw EAbort(); }

}  // namespace rtl
