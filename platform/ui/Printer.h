#pragma once
// The process's current printer: what the print dialogs choose and the spooler output prints on.
class QPrinter;

namespace ui {

QPrinter& Printer();

}  // namespace ui
