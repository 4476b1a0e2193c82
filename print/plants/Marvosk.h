#pragma once
// The marvosk plant's invoice form, 72 lines of 83 columns at 10 characters per inch: its head, totals,
// carrier, volumes and receipt stub as named tables, and the strike-outs over its boxes on a sheet that
// goes on, which the plant's outgoing, return and standalone editions take and change by name. A box
// that a family's document reads from a source of its own takes that source.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

namespace talvo::marvosk {

// The mark "XX" on the number's line at the family's column (`colunaMarca`), the number, the operation's
// nature, the customer ("cliente": the first 94 characters of the field `campoCliente`), address
// ("endereco") and city ("municipio") lines.
TTabela Cabeca(TFontesFamilia fontes, const QString& campoCliente, int colunaMarca);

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

// What a family's document reads into the item columns of its own.
struct TFontesItens {
  TFonte Codigo;
  QString CampoDescricao{};  // none where the family prints the description itself
  QString CampoClassificacao;
  int LetrasUnidade = 3;  // of the unit's code
  QString CampoPeso{};    // of a product kept by the kilogram
  QString CampoTotal;
  TFonte Aliquota;          // the ICMS rate
  int LarguraAliquota = 0;  // filled to it with spaces; 0: as it stands
};
// An item row ("produto"), at 12 cpi: the code, description, nature, classification, tax situation
// ("cst"), unit, quantity or weight, unit price, total and ICMS rate ("aliquota").
TTabela Itens(const TFontesItens& fontes);

// The receipt stub: the customer's name (the field), the invoice's total and the number.
TTabela Canhoto(const QString& campoCliente);

// The boxes of a sheet that goes on struck out, over the form's printed boxes.
TTabela Riscados();

}  // namespace talvo::marvosk
