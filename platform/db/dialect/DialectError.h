#pragma once
#include <QString>
#include <stdexcept>

namespace db::dialect {

// A statement the translator will not run: the message names the construct.
class DialectError : public std::runtime_error {
 public:
  explicit DialectError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

}  // namespace db::dialect
