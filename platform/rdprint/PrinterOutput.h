#pragma once
// The report through the system's spooler, on a QPrinter.
#include "platform/rdprint/Sink.h"
#include "platform/rtl/Exceptions.h"

class QPrinter;

namespace rdprint {

// A print that went to the system's default printer on a machine that has no printer.
class ENoPrinter : public rtl::Exception {
 public:
  using Exception::Exception;
};

class PrinterSink : public Sink {
 public:
  explicit PrinterSink(QPrinter& printer) : printer_(printer) {}
  // rtl::Exception naming the printer when it cannot print; ENoPrinter when none is installed.
  void Write(const Document& document) override;

 private:
  QPrinter& printer_;
};

}  // namespace rdprint
