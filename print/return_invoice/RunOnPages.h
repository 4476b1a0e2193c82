#pragma once
// The item area of a return that runs on over as many pages as its rows need, under the shared
// continuation rule: each page left takes what stands in its boxes, its page label and its number, the
// next one the header again; the labels count the pages really printed.
#include "print/common/ContinuationPage.h"
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

struct TPaginasDevolucao {
  int BaseItens;            // the line before the first row of a return
  TRegraContinuacao Regra;  // its restart line: the line before a continued page's carried-in line
  TTabela Continuacao;      // a page that goes on: the notice and the struck-out boxes
  TTabela Pe;               // the number at the foot of every page
  TRotuloFolha Folha;
};

// The total carried out at column 28 of the line after a page's last row whatever it is, and brought in
// at column 10 of the next page's first when above 0 (a total of 0 is carried out but not in), as the
// brantel and ombrela returns carry it.
const TTransporte& TransporteSaiSempreEntraPositivo();

// The edition's item rows (ImprimeItem) laid out under the pages' rule, the check after each row.
TBloco CorpoContinuado(const TPaginasDevolucao& paginas);

}  // namespace talvo::devolucao
