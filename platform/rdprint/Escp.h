#pragma once
// Raw ESC/P output for dot-matrix printers on a raw queue or device.
//
// The stream selects code page 850 for table 1 and makes it current, sets the line spacing and the form
// length, then prints
// each page as shown line by line (CR LF) and ends it with a form feed. A text goes to its column by an absolute
// head position (1/60 inch) and carries its own codes around it, so texts of different pitches share a
// line: the printer's base state is 10 cpi, plain.
#include "platform/rdprint/Sink.h"

#include <QByteArray>
#include <QString>

namespace rdprint {

QByteArray EscpBytes(const Document& document);

// Sends the bytes, `copies` times, to the component's port (platform/rdprint/PortMap.h).
class EscpSink : public Sink {
 public:
  EscpSink(QString path, int copies = 1) : path_(std::move(path)), copies_(copies) {}
  void Write(const Document& document) override;

 private:
  QString path_;
  int copies_;
};

}  // namespace rdprint
