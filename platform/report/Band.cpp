/*
 * Holds one report band's elements, which it finds among its owned components. It paints them in
 * that order, and their growth decides how tall the band prints.
 */
#include "platform/report/Band.h"

#include "platform/report/Elements.h"
#include "platform/report/Report.h"

#include <algorithm>

namespace report {

TBand::TBand(TReport* report, const QString& name, double height) : rtl::TComponent(report), Height(height) {
  if (!name.isEmpty()) SetName(name);
}

std::vector<TElement*> TBand::Elements() const {
  std::vector<TElement*> elements;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* element = dynamic_cast<TElement*>(Components(i))) elements.push_back(element);
  return elements;
}

void TBand::Paint(QPainter& painter) const {
  for (const TElement* element : Elements()) element->Paint(painter);
}

double TBand::PrintHeight() const {
  double growth = 0;
  for (const TElement* element : Elements())
    if (element->Enabled) growth = std::max(growth, element->PrintedRect().height() - element->Rect.height());
  return Height + growth;
}

}  // namespace report
