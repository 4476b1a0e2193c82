#include "platform/rdprint/Document.h"

#include <QHash>
#include <QPair>

#include <algorithm>

namespace rdprint {

int Document::LinesSpanned() const {
  int spanned = std::max(lines, 1);
  for (const Page& page : pages)
    for (const Placement& placement : page) spanned = std::max(spanned, placement.line);
  return spanned;
}

Page Shown(const Page& page) {
  // The placement that shows in each cell: the last one to cover it.
  QHash<QPair<int, int>, std::size_t> shownIn;
  for (std::size_t i = 0; i < page.size(); ++i)
    for (int n = 0; n < page[i].text.size(); ++n) shownIn.insert({page[i].line, page[i].column + n}, i);
  Page shown;
  for (std::size_t i = 0; i < page.size(); ++i) {
    Placement placement = page[i];
    int visible = 0;  // up to the last character that shows
    for (int n = 0; n < placement.text.size(); ++n) {
      if (shownIn.value({placement.line, placement.column + n}) == i)
        visible = n + 1;
      else
        placement.text[n] = QLatin1Char(' ');
    }
    if (visible == 0 && !placement.text.isEmpty()) continue;
    placement.text.truncate(visible);
    shown.push_back(std::move(placement));
  }
  return shown;
}

}  // namespace rdprint
