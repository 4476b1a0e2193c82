#pragma once
// The boxes a page that is not the last strikes out, derived from the cells whose places they cover.
#include "print/common/CellTable.h"

#include <initializer_list>
#include <utility>

namespace talvo {

// The boxes struck out over the places of the table's cells: each cell that a name picks (its own, or
// its block's) a run of asterisks of the width of the first name that picks it, the box named as its
// cell, within the block `bloco` when one is given. A name that picks no cell is a mistake in an
// edition: std::invalid_argument names it.
TTabela RiscadosSobre(const TTabela& celulas, std::initializer_list<std::pair<QString, int>> caixas,
                      const QString& bloco = {});

}  // namespace talvo
