#pragma once
// The run-on forms whose item rows fill a fixed count of lines a page: after a page's last row, when
// another follows, the running total of every row so far goes out on the next line, whatever it is; the
// page gets what a page that goes on carries, and the next page repeats the header and brings the total
// in before its first row once the total is above 0 (a total of 0 or less comes in before the first later
// row that finds it above 0).
#include "print/common/ContinuationPage.h"

#include <functional>

namespace db {
class TQuery;
}

namespace talvo {

struct TLinhasPorFolha {
  int LinhaAntes;              // the line before the first row, on every page
  int Linhas;                  // item rows of a page
  bool EntradaNaArea = false;  // the brought-in line takes a row of the page it is printed on
  int EstiloTransporte = 0;    // style set of ImpF of the carried lines; 0: the default pitch
};

// "A TRANSPORTAR" and "DE TRANSPORTE" with 43 points at column 8, the totals in cells of their own.
TTransporte TransportePorFolha(int estilo = 0);
TRegraContinuacao RegraPorFolha(const TLinhasPorFolha& folha);

// What the walk over the rows asks of the form.
struct TPassosPorFolha {
  std::function<void(int linha)> ImprimeLinha;               // the current row at its line
  std::function<double()> Valor;                             // what the current row adds to the running total
  std::function<void(int pagina, int paginas)> DeixaPagina;  // a page left: its boxes, the page change, the header
};

// The rows of `itens` on as many pages as the rule takes, counted first so that a page left knows the
// page count. The line of the last row (LinhaAntes for none) and the pages taken.
struct TFimPorFolha {
  int Linha;
  int Paginas;
};
TFimPorFolha ImprimePorFolha(const TLinhasPorFolha& folha, rdprint::TRDprint& rd, db::TQuery& itens,
                             const TPassosPorFolha& passos);

}  // namespace talvo
