#include "platform/ui/Printer.h"

#include "platform/ui/Application.h"

#include <QPrinter>

namespace ui {

QPrinter& Printer() {
  EnsureQApplication();
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

}  // namespace ui
