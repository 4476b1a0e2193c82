#pragma once
// Where a closed report goes. Every output reads the same page model; none lays the report out again.
#include "platform/rdprint/Document.h"

#include <QByteArray>
#include <QStringList>

namespace rdprint {

// A print that goes to the printer as plain text, past the page model: the lines as the library wrote
// them, printer codes included, and the bytes the printer receives.
struct TextJob {
  QStringList lines;
  QByteArray bytes;
};

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Write(const Document& document) = 0;
  // A report that closes hands its pages over: a sink that keeps them takes them without a copy.
  virtual void Take(Document&& document) { Write(document); }
  // Takes a plain-text job in place of the printer, or returns false to leave it to the printer.
  virtual bool WriteText(const TextJob&) { return false; }
  // True while a report taken counts as written only once `Finish` has made the outputs whole (a PDF
  // that holds every report of the call), not when it is taken.
  virtual bool WrittenAtFinish() const { return false; }
  // Makes every output whole with the reports taken so far; rtl::Exception when one cannot be written.
  virtual void Finish() {}
};

}  // namespace rdprint
