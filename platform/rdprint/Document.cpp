#include "platform/rdprint/Document.h"

#include "platform/rdprint/PageStore.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rdprint {

std::size_t Document::PageCount() const { return (stored ? stored->Count() : 0) + pages.size(); }

Page Document::PageAt(std::size_t index) const {
  const std::size_t inStore = stored ? stored->Count() : 0;
  return index < inStore ? stored->At(index) : pages.at(index - inStore);
}

void Document::Load() {
  if (!stored) return;
  std::vector<Page> all;
  all.reserve(PageCount());
  for (std::size_t i = 0; i < stored->Count(); ++i) all.push_back(stored->At(i));
  std::move(pages.begin(), pages.end(), std::back_inserter(all));
  pages = std::move(all);
  stored.reset();
}

int Document::LinesSpanned() const {
  int spanned = std::max({lines, 1, stored ? stored->LastLine() : 0});
  for (const Page& page : pages)
    for (const Placement& placement : page) spanned = std::max(spanned, placement.line);
  return spanned;
}

Page Shown(const Page& page) {
  // Texts meet only within a run of texts on one line whose columns overlap one another: in line and
  // column order, a run goes on while the next text starts before the run's end. Most texts are a run of
  // their own and show whole; in a longer run each character cell shows the last text to cover it.
  std::vector<std::size_t> order(page.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(page[a].line, page[a].column) < std::pair(page[b].line, page[b].column);
  });
  std::vector<Placement> shown(page.begin(), page.end());
  std::vector<bool> kept(page.size(), true);
  std::vector<std::size_t> owner;  // of each cell of a run, from its first column
  for (std::size_t first = 0; first < order.size();) {
    const Placement& start = page[order[first]];
    long long end = start.column + static_cast<long long>(start.text.size());
    std::size_t last = first + 1;
    for (; last < order.size(); ++last) {
      const Placement& next = page[order[last]];
      if (next.line != start.line || next.column >= end) break;
      end = std::max(end, next.column + static_cast<long long>(next.text.size()));
    }
    if (last - first > 1) {
      std::vector<std::size_t> run(order.begin() + first, order.begin() + last);
      std::sort(run.begin(), run.end());
      owner.assign(end - start.column, 0);
      for (std::size_t i : run)
        for (qsizetype n = 0; n < page[i].text.size(); ++n) owner[page[i].column - start.column + n] = i;
      for (std::size_t i : run) {
        QString& text = shown[i].text;
        qsizetype visible = 0;  // up to the last character that shows
        for (qsizetype n = 0; n < text.size(); ++n) {
          if (owner[page[i].column - start.column + n] == i)
            visible = n + 1;
          else
            text[n] = QLatin1Char(' ');
        }
        if (visible == 0 && !text.isEmpty()) kept[i] = false;
        text.truncate(visible);
      }
    }
    first = last;
  }
  Page result;
  result.reserve(page.size());
  for (std::size_t i = 0; i < page.size(); ++i)
    if (kept[i]) result.push_back(std::move(shown[i]));
  return result;
}

}  // namespace rdprint
