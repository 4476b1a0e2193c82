#pragma once
// Redirection of the closed reports: while a redirect is alive, every report closed in the process goes
// to its sink instead of the preview or the printer, and so does every plain-text job its sink takes.
// Tests record through it; the reference host writes its outputs through it.
#include "platform/rdprint/Sink.h"

#include <vector>

namespace rdprint {

class OutputRedirect {
 public:
  explicit OutputRedirect(Sink& sink);
  ~OutputRedirect();
  OutputRedirect(const OutputRedirect&) = delete;
  OutputRedirect& operator=(const OutputRedirect&) = delete;

  // The sink in force, or none.
  static Sink* Current();

 private:
  Sink* previous_;
};

// Keeps every report it receives; plain-text jobs still go to the printer.
class RecordingSink : public Sink {
 public:
  // Its reports hold every page in `pages`.
  void Write(const Document& document) override { Take(Document(document)); }
  void Take(Document&& document) override {
    document.Load();
    documents.push_back(std::move(document));
  }
  std::vector<Document> documents;
};

}  // namespace rdprint
