#pragma once
// A time edit of a host form: the library reads its value, a time of day (0 when none was given).
#include "platform/rtl/Component.h"
#include "platform/rtl/DateTime.h"

namespace host {

class TcxTimeEdit : public rtl::TComponent {
 public:
  using rtl::TComponent::TComponent;
  rtl::TDateTime Time = 0;
};

}  // namespace host
