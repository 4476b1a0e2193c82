#pragma once
// A recording sink that lets another workstation change the database once a report is laid out and
// before its documents' state is written back: `change` runs as each report is received.
#include "platform/rdprint/Output.h"

#include <functional>
#include <utility>

class ChangeOnOutput : public rdprint::RecordingSink {
 public:
  explicit ChangeOnOutput(std::function<void()> change) : change_(std::move(change)) {}

  void Write(const rdprint::Document& document) override {
    change_();
    RecordingSink::Write(document);
  }
  void Take(rdprint::Document&& document) override {
    change_();
    RecordingSink::Take(std::move(document));
  }

 private:
  std::function<void()> change_;
};
