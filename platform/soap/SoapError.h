#pragma once

#include "platform/rtl/Exceptions.h"

namespace soap {

// Raised for data that does not fit a registered type: bad XML, unknown names, wrong member kinds.
class ESOAPError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

}  // namespace soap
