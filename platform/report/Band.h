#pragma once
// A band of a report: a strip of the page, as wide as the area inside the margins, that holds elements
// and prints as a whole, on the next page when it does not fit the rest of this one.
#include "platform/rtl/Component.h"

#include <functional>

class QPainter;

namespace report {

class TReport;
class TElement;

class TBand : public rtl::TComponent {
 public:
  TBand(TReport* report, const QString& name, double height);
  double Height;
  bool Enabled = true;
  // Runs just before the band prints; clearing the flag leaves it out of this print.
  std::function<void(TBand& band, bool& printBand)> BeforePrint;

  // Its elements, in the order they were added (the order they are drawn).
  std::vector<TElement*> Elements() const;
  void Paint(QPainter& painter) const;  // in band coordinates
};

}  // namespace report
