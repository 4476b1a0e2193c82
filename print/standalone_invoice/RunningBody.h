#pragma once
// The body of the first forms whose rows run on over pages (tulvena prosk, the sorvane continuous forms):
// the item rows with their descriptions in rows of their own, the body observation, the observations of
// the ICMS groups and the CIF freight clause, each row counted before it is placed. A row past the page's
// rows breaks it: the total carried out on the row's own line, the boxes struck out, the head again, the
// total brought in on the next page's first line, which takes a row of that page.
#include "print/standalone_invoice/Frame.h"

namespace talvo::avulsa {

struct TCorpoCorrido {
  int LinhaAntes;  // the line before the first row, on every page
  int Linhas;      // rows a page holds
  TTransporte Transporte;
  TTabela Riscos;  // what a page left takes
  TTabela Cabeca;  // the head printed again on each further page
  TTabela Item;    // one item row, at line 0, the description's first row among its cells
  int ColunaDescricao;
  int LarguraDescricao;
  int ColunaCorpo;     // the body observation in rows of 150
  int ColunaIcms;      // each ICMS-group observation in rows of 145
  int ColunaFreteCIF;  // 0: the form prints no freight clause
};

// The description's first `largura` characters, on the item's line.
TCelula DescricaoNaLinhaDoItem(int coluna, int largura);

// The whole body of the invoice, as many pages as it takes; every row of every text prints.
void ImprimeCorpoCorrido(TNotaAvulsa& nota, const TCorpoCorrido& corpo);

}  // namespace talvo::avulsa
