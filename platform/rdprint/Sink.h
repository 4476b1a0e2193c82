#pragma once
// Where a closed report goes. Every output reads the same page model; none lays the report out again.
#include "platform/rdprint/Document.h"

namespace rdprint {

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Write(const Document& document) = 0;
};

}  // namespace rdprint
