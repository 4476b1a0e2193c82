#pragma once
// The report through the system's spooler, on a QPrinter.
#include "platform/rdprint/Sink.h"

class QPrinter;

namespace rdprint {

class PrinterSink : public Sink {
 public:
  explicit PrinterSink(QPrinter& printer) : printer_(printer) {}
  void Write(const Document& document) override;

 private:
  QPrinter& printer_;
};

}  // namespace rdprint
