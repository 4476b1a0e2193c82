#pragma once
// The run-on forms of the editions whose item rows fill a fixed count of lines a page (marvosk,
// trumbelo): after a page's last row, when another follows, the running total of every row so far goes
// out on the next line, the page gets its starred boxes and its page mark, and the next page repeats the
// header and brings the total in before its first row once the total is above 0. The last page carries
// the page mark of a return of several pages.
#include "print/common/RowsPerPage.h"
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

struct TPaginasTransportadas {
  int LinhaAntes;              // the line before the first row, on every page
  int Linhas;                  // item rows of a page
  bool EntradaNaArea = false;  // the brought-in line takes a row of the page
  TTabela Continuacao;         // what a page that goes on carries in place of its totals
  TRotuloFolha Folha;
};

// The item area of one return on as many pages as it takes; the line counter is left on its last line.
void ImprimeItensTransportados(TDevolucaoImpressa& devolucao, const TPaginasTransportadas& paginas);

// The customer's document, or the zeros of a foreign customer ("E").
QString DocumentoOuEstrangeiro(const TLinhaFonte& l);
// The state registration, or "ISENTO" for a foreign customer.
QString InscricaoOuIsento(const TLinhaFonte& l);
// The row's value, when it has one.
TFonte ValorQuandoHa(const QString& campo, const QString& mascara);
// A foreign customer's ("E") gross weight.
bool ClienteEstrangeiro(const TLinhaFonte& l);
// The ICMS rate prints for a customer whose SUFRAMA registration is empty.
bool SuframaEmBranco(const TLinhaFonte& l);

}  // namespace talvo::devolucao
