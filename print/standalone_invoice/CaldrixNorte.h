#pragma once
// The caldrix-north family's 66-line forms at 12 cpi: the form's own print dialog, the number drawn at
// print, the state registration as the database formats it, and the items run on over further pages.
// Caldrix-north's tables, which hostrel takes with cells moved by name.
#include "print/standalone_invoice/Blocks.h"

namespace talvo::avulsa {

// The customer's CNPJ ("J") or CPF (anyone else) cut from the column's text as it stands.
TFonte DocumentoCortado();

// The family's carry-over rule for an item area of `capacidade` rows: the total carried out at column
// 28, brought in at column 10 on the line after `reinicio`.
TRegraContinuacao RegraDaFamilia(int capacidade, int reinicio);

// The family's item statement: the items' own columns, without product or classification.
TTextoSql ItensReduzidos();

TEdicaoNotaAvulsa CaldrixNorte();

}  // namespace talvo::avulsa
