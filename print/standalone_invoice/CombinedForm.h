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
  TTabela Cabeca;            // the head of every sheet
  std::pair<int, int> Hora;  // where a continuation sheet takes its time
  int LinhaTitulos;
  std::vector<std::pair<int, int>> LugaresTitulos;  // of a line's titles: due date's column, value's
  TTabela LinhaProduto;                             // a goods row, at line 0
  int ColunaDescricao;                              // of the goods' and the services' descriptions
  int ColunaServico;
  int EstiloDescricao;     // of the goods' description rows; 0: the form's pitch
  TTabela Riscos;          // a sheet left: its boxes struck out, its stub
  TTabela RiscosServicos;  // ... and those of the services, when the invoice has services
};

// The edition of a combined form (which lives as long as the edition): its page through the spooler,
// always previewed and without printing from the preview, so that only what is printed is written
// back; the header with the sale to a public body; the goods and services in the form's areas.
TEdicaoNotaAvulsa EdicaoCombinada(const TFormaCombinada& forma, const TGeometria& geometria);

// Ten goods rows a sheet and a box of five service rows from those lines; goods carried out at column 28
// and in at 8, services out at 28 and in at 2. The last goods row waits while more than twelve service
// steps remain, and the services go on meanwhile.
TRegraDuasAreas RegraCombinada(int linhaProdutos, int linhaServicos);
// An amount of the header in "###,###,##0.00", padded to 10.
TCelula Dinheiro(const QString& nome, int linha, int coluna, const QString& campo);

// The goods' first description row takes 27 characters, its further rows 32, at most six of them.
inline constexpr int LarguraPrimeiraCombinada = 27;

// The titles, the goods (statement of the invoice's items) and the services of the invoice; leaves the
// invoice's line counter on the goods line after the last row.
void ImprimeFormaCombinada(TNotaAvulsa& nota, const TFormaCombinada& forma);

// The goods and the services of the invoice (parameter Sequencial), of its goods ("P") or its services ("S").
QStringList TotalDoTipo(const QString& coluna, const QString& tipo);

}  // namespace talvo::avulsa
