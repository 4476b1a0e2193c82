#pragma once
// The cell a recorded report holds at a line and column of a page: the last text placed there.
#include "platform/rdprint/Output.h"

inline const rdprint::Placement* CelulaGravada(const rdprint::RecordingSink& sink, std::size_t documento, int linha,
                                               int coluna, std::size_t pagina) {
  if (documento >= sink.documents.size() || pagina >= sink.documents[documento].pages.size()) return nullptr;
  const rdprint::Page& page = sink.documents[documento].pages[pagina];
  for (auto it = page.rbegin(); it != page.rend(); ++it)
    if (it->line == linha && it->column == coluna) return &*it;
  return nullptr;
}
