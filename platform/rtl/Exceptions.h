#pragma once
// The exception family the library raises and the host catches.

#include <QByteArray>
#include <QString>
#include <exception>

namespace rtl {

class Exception : public std::exception {
 public:
  explicit Exception(const QString& message);
  const QString& Message() const { return message_; }
  void SetMessage(const QString& message);
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;  // what() must outlive the call
};

// A text or value that cannot be read as the type asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A variant that cannot be converted to the type asked for.
class EVariantError : public Exception {
 public:
  using Exception::Exception;
};

// The silent abort: ends a routine (usually after a refusal message); the host shows nothing for it.
class EAbort : public Exception {
 public:
  EAbort();
};

[[noreturn]] void Abort();

}  // namespace rtl
