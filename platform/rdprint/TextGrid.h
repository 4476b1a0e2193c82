#pragma once
// Each page as rows of text `columns` characters wide, the placements laid onto them in order (where
// texts overlap, the later one wins; what runs past the last column is cut). One row per line the page
// spans.
#include "platform/rdprint/Document.h"

#include <QStringList>
#include <vector>

namespace rdprint {

std::vector<QStringList> TextGrid(const Document& document);

}  // namespace rdprint
