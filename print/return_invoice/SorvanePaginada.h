#pragma once
// The run-on forms of the sorvane plants pardel and kelmo: a return takes as many pages as its rows
// need. A page that cannot hold the coming item line ends with the total carried out, asterisks over its
// totals, carrier and volumes, and the next one repeats the header and carries the total in; the last
// row goes to a new page already when it and the entry invoice's observations would not fit.
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

struct TPaginaSorvane {
  int Limite;             // item lines of a page, the carried-in line included
  int ColunaObservacoes;  // the entry invoice's observations, after the last row
  TTabela Asteriscos;     // over the boxes of a page that is not the return's last
};

// The edition with the plants' statements, item area and steps; the caller gives its geometry and
// tables (the item area starts after BaseItens, on every page).
TEdicaoNotaDevolucao SorvanePaginada(const TPaginaSorvane& pagina);

// The product and discount rows on the continuous form, at its columns.
TTabela ProdutoPaginada();
TTabela DescontoPaginada();

// Returns of company 4 and 5 to the tossin and ruvet forms, any other to the edition's own.
void ImprimeSorvanePaginada(const TEdicaoNotaDevolucao& edicao, host::TF_Devolucao_Nota_Saida& form,
                            rdprint::TRDprint& rd);

}  // namespace talvo::devolucao
