#pragma once
// The brantel family of return invoices: 66 lines of 166 columns at 6 lines per inch and 20 characters
// per inch, the printer chosen in the form's dialog. The item area runs on over as many pages as the
// rows need, fourteen rows a page (thirteen once a total has been carried in), each page left with the
// carried total, the authorisation notice, asterisks over the boxes, its page label and the number; the
// referenced invoices' body observations print as rows of their own. Its three layouts differ in
// places and in a few columns: brantel itself, its company-6 layout and brantelcp.
#include "print/common/ContinuationPage.h"
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

// What a layout of the family holds besides the frame's tables.
struct TPaginasBrantel {
  int BaseItens;      // the line before the first row of a return
  int LinhaReinicio;  // the line before a continued page's carried-in line
  TTabela Continuacao;  // a page that goes on: the notice and the struck-out boxes
  TTabela Pe;           // the number at the foot of every page
  TRotuloFolha Folha;
};

struct TLeiauteBrantel {
  TTabela Cabecalho;
  TTabela Produto;
  TTabela Desconto;
  TTabela Rodape;  // totals, carrier and volumes of the last page
  TPaginasBrantel Paginas;
  TVarianteItens Itens{.ObservacoesDasNotas = true};
  std::vector<std::pair<QString, QString>> Sobreposicoes{};
};

// The brantel edition's own layout, which the other two change by name (Brantel.cpp).
TLeiauteBrantel LeiauteBrantel();

// An edition of the family on a layout.
TEdicaoNotaDevolucao EdicaoBrantel(const TLeiauteBrantel& leiaute);

// The company-6 layout, which has no export of its own (BrantelQuimica.cpp).
TEdicaoNotaDevolucao EdicaoBrantelQuimica();

}  // namespace talvo::devolucao
