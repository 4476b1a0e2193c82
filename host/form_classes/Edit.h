#pragma once
// A text field of a host form: the library reads and writes its text.
#include "platform/rtl/Component.h"

#include <QString>

namespace host {

class TEdit : public rtl::TComponent {
 public:
  using rtl::TComponent::TComponent;
  QString Text;
};

// A memo: its text holds its lines separated by CR LF.
class TMemo : public TEdit {
 public:
  using TEdit::TEdit;
};

}  // namespace host
