#pragma once
// The frame of the outgoing invoices on continuous forms: no item limit, the item area running on over
// as many pages as it needs (print/common/ContinuationPage.h), the header with the number on every
// page, the totals and lower blocks on the last. Per invoice: the number, the header, the total in
// words, the installments, the items, the observations and the freight line, each line asking the
// area for its place; then the lower blocks and the printed state, as the frame of the single forms.
#include "print/common/ContinuationPage.h"
#include "print/outgoing_invoice/FendrisFamily.h"

namespace talvo::saida {

// The total in words, upper-cased and without accents: slices of `Largura` from the line after
// `LinhaAntes`, as many as the words take.
struct TExtensoContinuo {
  bool Imprime = false;
  int LinhaAntes = 0;
  int Coluna = 0;
  int Largura = 80;
};

// The item area: every page holds `Capacidade` lines after `LinhaAntes`, the carried-in line included.
// When a line is asked for and the page is full, the line that asked carries the total out, the page's
// boxes are struck out, the next page takes the header and the total carried in, and the line goes below
// it; a page therefore breaks only for a line that follows, never leaving an empty page.
struct TAreaDoFormulario {
  int LinhaAntes;
  int Capacidade;
  TTransporte Transporte;
  TTabela Riscados;  // the boxes struck out on a page that is not the last
};

struct TEdicaoContinua : TEdicaoNotaSaida {
  TTabela Pagina;  // header and number, on every page
  TExtensoContinuo Extenso;
  TAreaDoFormulario Area;
  TLinhasDeTexto Textos;     // the rows without product; Produto holds the product row
  int ColunaObservacao = 0;  // observations in slices of LarguraObservacao, each on a line of the area
  int LarguraObservacao = 143;
  // The freight line when the invoice has freight, on a line of the area; none: no freight line.
  std::function<void(TNotaImpressa&, int linha)> Frete;
};

// The CIF note at the column.
std::function<void(TNotaImpressa&, int)> NotaCif(int coluna);

// The edition's tables where the frame places them, for the layout check.
TLeiaute Leiaute(const TEdicaoContinua& edicao);

void ImprimeNotaContinua(const TEdicaoContinua& edicao, host::TF_Nota_Faturada*& form);

}  // namespace talvo::saida
