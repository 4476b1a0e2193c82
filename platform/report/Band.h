#pragma once
// A band of a report: a strip of the page, as wide as the area inside the margins, that holds elements
// and prints as a whole, on the next page when it does not fit the rest of this one.
// A band prints once in its place among the others, at the top or at the bottom of every page, or once
// for each record of its pipeline.
#include "platform/rtl/Component.h"

#include <functional>

class QPainter;

namespace report {

class TReport;
class TElement;

enum class TBandKind { Body, PageHeader, PageFooter, Detail };

// The records a detail band prints once each: each moves to a record and says whether there is one.
struct TPipeline {
  std::function<bool()> First;
  std::function<bool()> Next;
};

class TBand : public rtl::TComponent {
 public:
  TBand(TReport* report, const QString& name, double height);
  double Height;
  bool Enabled = true;
  TBandKind Kind = TBandKind::Body;
  TPipeline Pipeline;  // of a detail band
  // Runs just before the band prints; clearing the flag leaves it out of this print.
  std::function<void(TBand& band, bool& printBand)> BeforePrint;

  // Its elements, in the order they were added (the order they are drawn).
  std::vector<TElement*> Elements() const;
  void Paint(QPainter& painter) const;  // in band coordinates
  // Its height as it prints now: grown by as much as its stretching memos' texts need.
  double PrintHeight() const;
};

}  // namespace report
