#pragma once
// The library's application object: owner of the library's global forms and data module, and the
// handler of exceptions that escape the event handlers of the library's forms.
#include "platform/rtl/Component.h"

#include <exception>
#include <functional>

namespace ui {

// Makes sure a QApplication exists: the host's when it has one, else our own (offscreen without a display).
void EnsureQApplication();

// Whether the application's windows reach a person: a GUI application, neither offscreen nor on the
// minimal platform.
bool HasDisplay();

class TApplication : public rtl::TComponent {
 public:
  // The window system the library's modal forms and message boxes need; created when first asked for.
  void CreateHandle();
  bool HandleAllocated() const { return handleAllocated_; }

  // Receives an exception that escaped an event handler. Without one, the message is shown in an error
  // box; the silent abort is never shown.
  std::function<void(const std::exception&)> OnException;
  void HandleException(const std::exception& e);

 private:
  bool handleAllocated_ = false;
};

// The one application object of the process.
TApplication& Application();

}  // namespace ui
