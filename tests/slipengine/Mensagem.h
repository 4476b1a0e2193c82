#pragma once

#include "platform/rtl/Exceptions.h"

#include <QString>
#include <functional>

namespace talvo::slip::teste {

// The message of the exception the call raises; empty when it raises none.
inline QString Mensagem(const std::function<void()>& chamada) {
  try {
    chamada();
  } catch (const rtl::Exception& e) {
    return e.Message();
  }
  return {};
}

}  // namespace talvo::slip::teste
