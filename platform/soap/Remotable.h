#pragma once

namespace soap {

// Base of every object the SOAP run time writes or reads: message objects and the XS value classes.
// Owners delete through this base, so the destructor is virtual.
class TRemotable {
 public:
  TRemotable() = default;
  TRemotable(const TRemotable&) = delete;
  TRemotable& operator=(const TRemotable&) = delete;
  virtual ~TRemotable();
};

}  // namespace soap
