#pragma once
#include "platform/rtl/Exceptions.h"

namespace db {

// A failed statement: the database's (or the translator's) message, then the statement's first line.
class EDatabaseError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
  static EDatabaseError ForStatement(const QString& message, const QString& statement);
};

}  // namespace db
