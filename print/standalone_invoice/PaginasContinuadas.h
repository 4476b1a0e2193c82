#pragma once
// The page state of a standalone invoice whose rows run on over pages (caldrix, ombrela): rows on the
// running line, the page closed with the total carried out when its rows are full and the invoice has
// more rows than a page, the next one opened at a fixed line with the total brought in, which leaves it
// one row fewer.
#include "print/common/ContinuationPage.h"

#include <functional>

namespace talvo::avulsa {

// The carried total out at column 28 of the line after the last row, in at column 10.
inline const TTransporte TransporteCorrido{28, 10, QStringLiteral("##,###,##0.00"), MascaraDinheiro,
                                           QStringLiteral("A TRANSPORTAR....    "),
                                           QStringLiteral("DE TRANSPORTE .....  ")};

struct TPaginasContinuadas {
  rdprint::TRDprint& RD;
  int Capacidade;                 // rows of the first page
  int LinhaAposQuebra;            // the line before the first row of a new page
  std::function<void()> Quebra;   // strikes out the full page's boxes, starts the next and its head
  int Linha;                      // of the row being placed
  TTransporte Transporte = TransporteCorrido;
  int LinhasPagina = 0;           // placed on this page
  int LinhasDocumento = 0;        // of the invoice: its rows, and each further row as it is placed
  double Total = 0;               // of the items placed so far
  int Reducao = 0;                // 1 once a page opened with the brought-forward total

  // To the line of the next row; a full page breaks first, whatever allowance of pages was foreseen.
  void AvancaLinha();
};

}  // namespace talvo::avulsa
