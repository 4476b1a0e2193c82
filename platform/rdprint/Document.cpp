#include "platform/rdprint/Document.h"

#include <algorithm>

namespace rdprint {

int Document::LinesSpanned() const {
  int spanned = std::max(lines, 1);
  for (const Page& page : pages)
    for (const Placement& placement : page) spanned = std::max(spanned, placement.line);
  return spanned;
}

}  // namespace rdprint
