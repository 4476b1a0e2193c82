#pragma once
// The caldrixnorte return invoice and the editions on its design (quelbra): the form's print dialog,
// the entry invoice's number taken at print from the company's sequence, product rows only, the
// return's own remark, and the ICMS summary of the entry invoice's taxes.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"
#include "print/return_invoice/RunOnPages.h"

namespace talvo::devolucao {

struct TLeiauteCaldrixNorte {
  TGeometria Geometria;
  TTabela Cabecalho;
  TTabela Produto;
  TTabela Rodape;   // the remark, totals, carrier and volumes of the last page
  int LinhaResumo;  // the ICMS summary's title; one line per tax row below it
  int ColunaResumo;
  TTabela Numero;  // the number at the foot
  TPaginasDevolucao Paginas;
  std::vector<std::pair<QString, QString>> Sobreposicoes{};
};

// The edition on a layout; `grava`: the entry invoice's states that let the return be written.
TEdicaoNotaDevolucao EdicaoCaldrixNorte(const TLeiauteCaldrixNorte& leiaute,
                                        std::function<bool(db::TQuery& cabecalho)> grava);

TEdicaoNotaDevolucao CaldrixNorteEdicao();

// The return's remark, its lines joined: whole when it is short, else in two pieces of 150.
TFonte ObservacaoDaDevolucao(int pedaco);
// The number as plain text.
TFonte NumeroComoTexto();

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoCaldrixNorte(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);
void ImprimeNotaDevolucaoQuelbra(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint);

}  // namespace talvo
