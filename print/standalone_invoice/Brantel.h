#pragma once
// The brantel edition's forms: 66 lines of 166 columns at 6 lines per inch and 20 cpi, the head on every
// page, the items run on over further pages, and on the last page the fiscal observations, totals,
// carrier, ICMS summary with the additional observations after it, the NCM legend and the foot.
// Brantel's tables, which its company-6 form and brantelcp take with cells moved by name.
#include "print/plants/Brantel.h"
#include "print/standalone_invoice/Blocks.h"

#include <array>

namespace talvo::avulsa {

TEdicaoNotaAvulsa Brantel();

// What the standalone invoice reads into the item columns of the plant's forms; it prints the
// description in slices of its own.
brantel::TFontesItens FontesDosItens();

// Brantel's edition on another of the plant's forms: the form's item row (`itens`) and boxes (`caixas`
// over brantel's), every row with its values and its description in five slices, and a continued page's
// boxes struck out where they stand, the number at its place.
void NaOutraForma(TEdicaoNotaAvulsa& e, TTabela itens, const std::vector<TAlteracao>& caixas, int linhaNumero,
                  int colunaNumero);

// The fiscal observations of the ICMS groups (statement `sql`), each in slices of characters 1-139,
// 140-298 and 299-450, one line per slice from `linha`; with `abaixoDe`, from the line after the items
// when they ended above that line.
TCelula ObservacoesFiscais(const QStringList& sql, int linha, int coluna, int abaixoDe = 0);
// The ICMS summary (statement `sql`), its heading at `linha`, `coluna` and its rows under it from
// column 2; then the additional observations at `coluna`, from `aposResumo` lines below the heading when
// the summary had rows, else from its line: whole up to 70 characters, else in slices of 70, seven at
// most and none from the fifth on below line 57.
TCelula ResumoEAdicionais(const QStringList& sql, int linha, int coluna, int aposResumo);
// The NCM legend (statement `sql`) at the four columns, from `linha`.
TCelula LegendaNcm(const QStringList& sql, int linha, const std::array<int, 4>& colunas);

}  // namespace talvo::avulsa
