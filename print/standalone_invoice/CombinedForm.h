#pragma once
// The combined goods-and-services forms (marvosk, trumbelo): the titles along their lines, then goods
// and services interleaved in their two areas and run on together over further sheets, both totals
// carried. Each edition gives its positions; the rules of the rows are the same.
#include "print/common/ContinuationPage.h"
#include "print/standalone_invoice/Frame.h"

#include <utility>
#include <vector>

namespace talvo::avulsa {

struct TFormaCombinada {
  TRegraDuasAreas Areas;
  TTabela Cabeca;                 // the head of every sheet
  std::pair<int, int> Hora;       // where a continuation sheet takes its time
  int LinhaTitulos;
  std::vector<std::pair<int, int>> LugaresTitulos;  // of a line's titles: due date's column, value's
  TTabela LinhaProduto;           // a goods row, at line 0
  int ColunaDescricao;            // of the goods' and the services' descriptions
  int ColunaServico;
  int EstiloDescricao;            // of the goods' description rows; 0: the form's pitch
  TTabela Riscos;                 // a sheet left: its boxes struck out, its stub
  TTabela RiscosServicos;         // ... and those of the services, when the invoice has services
};

// The goods' first description row takes 27 characters, its further rows 32, at most six of them.
inline constexpr int LarguraPrimeiraCombinada = 27;

// The titles, the goods (statement of the invoice's items) and the services of the invoice; leaves the
// invoice's line counter on the goods line after the last row.
void ImprimeFormaCombinada(TNotaAvulsa& nota, const TFormaCombinada& forma);

// The goods and the services of the invoice (parameter Sequencial), of its goods ("P") or its services ("S").
QStringList TotalDoTipo(const QString& coluna, const QString& tipo);

}  // namespace talvo::avulsa
