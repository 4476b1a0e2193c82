#pragma once
// The boxes a page that is not the last strikes out, derived from the cells whose places they cover.
#include "print/common/CellTable.h"

#include <utility>
#include <vector>

namespace talvo {

// The widths of struck-out boxes, by the names of the cells whose places they cover.
using TLarguras = std::vector<std::pair<QString, int>>;

// The boxes struck out over the places of the table's cells: each cell that a name picks (its own, or
// its block's) a run of asterisks of the width of the first name that picks it, the box named as its
// cell, within the block `bloco` when one is given, so that the strike-outs follow wherever an edition
// moves its boxes. A name that picks no cell is a mistake in an edition: std::invalid_argument names it.
TTabela RiscadosSobre(const TTabela& celulas, const TLarguras& caixas, const QString& bloco = {});

}  // namespace talvo
