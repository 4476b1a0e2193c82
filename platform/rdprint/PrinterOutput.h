#pragma once
// The report through the system's spooler: its pages as a PDF of the form's size, sent by the rules of
// platform/rdprint/Spooler.h.
#include "platform/rdprint/Sink.h"
#include "platform/rdprint/Spooler.h"

namespace rdprint {

class PrinterSink : public Sink {
 public:
  // An empty queue is the system's default one.
  explicit PrinterSink(QString queue, int copies = 1) : queue_(std::move(queue)), copies_(copies) {}
  void Write(const Document& document) override;

 private:
  QString queue_;
  int copies_;
};

}  // namespace rdprint
