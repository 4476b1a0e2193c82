#pragma once
// What the sorvane first forms of 96 lines share: the bill slots of the upper area, the producer line
// with the additional observations below it, and the receipt stub's line.
#include "print/standalone_invoice/Blocks.h"

namespace talvo::avulsa {

// A bill slot: number, due date and value (right-justified to 10) on one line.
TTabela FaturaSorvane(int linha, int numero, int vencimento, int valor);

// The producer line (for a plant with an inspection number) from `linha`, then the additional
// observations below it; without a number the observations follow the item area.
TCelula ProducaoSorvane(int linha, int coluna);

// The receipt stub: emission date, "Cliente: " and the name, "Valor Total: " and the total, the number.
TTabela CanhotoSorvane(int linha);

}  // namespace talvo::avulsa
