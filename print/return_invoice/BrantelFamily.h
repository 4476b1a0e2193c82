#pragma once
// The brantel family of return invoices: 66 lines of 166 columns at 6 lines per inch and 20 characters
// per inch, the printer chosen in the form's dialog. The item area runs on over as many pages as the
// rows need, fourteen rows a page (thirteen once a total has been carried in), each page left with the
// carried total, the authorisation notice, asterisks over the boxes, its page label and the number; the
// referenced invoices' body observations print as rows of their own. Its three layouts differ in
// places and in a few columns: brantel itself, its company-6 layout and brantelcp.
#include "print/plants/Brantel.h"
#include "print/return_invoice/RunOnPages.h"

namespace talvo::devolucao {

struct TLeiauteBrantel {
  TTabela Cabecalho;
  TTabela Produto;
  TTabela Desconto;
  TTabela Rodape;  // totals, carrier and volumes of the last page
  TPaginasDevolucao Paginas;
  TVarianteItens Itens{.ObservacoesDasNotas = true};
  std::vector<std::pair<QString, QString>> Sobreposicoes{};
};

// The family's pages: fourteen rows, and a page filled by the return's last row is left too.
TPaginasDevolucao PaginasBrantel(int baseItens, int linhaReinicio, TTabela continuacao, TTabela pe, TRotuloFolha folha);

// What the return reads into the item columns of the plant's forms; it prints no classification.
brantel::TFontesItens FontesDosItens();

// The brantel edition's own layout, which the other two change by name (Brantel.cpp).
TLeiauteBrantel LeiauteBrantel();

// A continued page: the authorisation notice at the line, and brantel's boxes struck out, with the changes
// of the layout's form.
TTabela ContinuacaoBrantel(int linhaAviso, const std::vector<TAlteracao>& caixas);

// An edition of the family on a layout.
TEdicaoNotaDevolucao EdicaoBrantel(const TLeiauteBrantel& leiaute);

// The company-6 layout, which has no export of its own (BrantelQuimica.cpp).
TEdicaoNotaDevolucao EdicaoBrantelQuimica();

}  // namespace talvo::devolucao
