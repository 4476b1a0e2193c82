#include "platform/rtl/Exceptions.h"

namespace rtl {

Exception::Exception(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

void Exception::SetMessage(const QString& message)
{
    m_message = message;
    m_utf8 = message.toUtf8();
}

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}

void Abort()
{
    throw EAbort();
}

}  // namespace rtl
