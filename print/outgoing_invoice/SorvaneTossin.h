#pragma once
// Edition sorvane tossin, whose tables edition sorvane ruvet takes with cells moved by name, and the
// edition sorvane, which hands the plants of tossin and ruvet to them.
#include "print/outgoing_invoice/FormSources.h"
#include "print/outgoing_invoice/Frame.h"
#include "print/plants/Sorvane.h"

namespace talvo::saida {

TEdicaoNotaSaida SorvaneTossin();
TEdicaoNotaSaida Sorvane();
// The blocks the sorvane forms share, at the places and widths of each form.
// Billed by another unit: the quantity in the weight's box.
TFonte PesoOuQuantidade();
// The item row's, the amounts right-aligned and the quantity billed by another unit in the weight's box.
TFontesProduto FontesProdutoSorvane();
// The plant that produced the goods, when the host's invoice list stands on an invoice with an
// inspection number; in `fatias` slices of `largura`, or whole on one line when `largura` is 0. The
// plants of `daEdicao` print the legal names of the edition settings, the others the company's.
TCelula LinhaProdutor(int linha, int coluna, int largura, int fatias, std::vector<int> daEdicao = {2, 6});
// The tax price list in up to three blocks of four rows `passo` columns apart, each under its own
// heading; "Pauta Fiscal:" once, on the line above the first heading.
TCelula PautaEmBlocos(int linha, int coluna, int passo);
// "Motorista: " and the driver of the invoice's load, cut to `largura`.
TCelula Motorista(int linha, int coluna, int largura);

// The first `quantas` of the five installment places of the form.
TBloco ParcelasSorvane(int quantas);

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvaneTossin(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaSorvaneRuvet(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaSorvane(host::TF_Nota_Faturada*& F_Nota_Faturada);

}  // namespace talvo
