#pragma once
// The marvosk plant's invoice form, 72 lines of 83 columns at 10 characters per inch: its head, totals,
// carrier, volumes and receipt stub as named tables, and the strike-outs over its boxes on a sheet that
// goes on, which the plant's outgoing, return and standalone editions take and change by name. A box
// that a family's document reads from a source of its own takes that source.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

namespace talvo::marvosk {

// The number, the operation's nature, the customer ("cliente"), address ("endereco") and city
// ("municipio") lines; the mark beside the number stands apart in each family.
TTabela Cabeca(const TFontesFamilia& fontes);

// An amount of the totals in its box of ten.
TCelula Dinheiro(const QString& nome, int linha, int coluna, const QString& campo);

// What a family's document reads into the boxes of its own.
struct TFontesCaixas {
  TFonte Produtos;
  TFonte Frete;
  TFonte DocumentoTransportadora;
  TFonte InscricaoTransportadora;
  TFonte Bruto;  // the gross weight, in its box of ten
};
// The totals ("totais"; the ICMS substitution and insurance boxes stay empty), the carrier
// ("transportadora") and the volumes ("volumes").
TTabela Caixas(const TFontesCaixas& fontes);

// A product kept by the kilogram names its quantity after the description (the field `campo`) and
// weighs in the quantity's box (the weight's field `campoPeso`).
TFonte DescricaoDoProduto(const QString& campo);
TFonte QuantidadeOuPeso(const QString& campoPeso);

// The receipt stub: the customer's name (the field), the invoice's total and the number.
TTabela Canhoto(const QString& campoCliente);

// The boxes of a sheet that goes on struck out, over the form's printed boxes.
TTabela Riscados();

}  // namespace talvo::marvosk
