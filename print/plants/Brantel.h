#pragma once
// The brantel plant's invoice form, 66 lines of 166 columns: its head, item columns, boxes of totals,
// carrier and volumes and its receipt stub as named tables, which the plant's outgoing, return and
// standalone editions take and change by name. A box that a family's document reads from a source of
// its own takes that source; the form of brantelcp and that of the second company (company 6) are the
// same boxes moved.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

#include <utility>
#include <vector>

namespace talvo::brantel {

// The mark "XX" on the number's line at the family's column (`colunaMarca`, in `estiloMarca`), the
// number (in `estiloNumero`), the operation's nature, the customer ("cliente"), address ("endereco") and
// city ("municipio") lines.
TTabela Cabeca(const TFontesFamilia& fontes, int estiloNumero, int colunaMarca, int estiloMarca = 0);

// What a family's document reads into the boxes of its own.
struct TFontesCaixas {
  TFonte Frete;
  TFonte Volumes;       // the number of volumes
  QString MascaraPeso;  // of the gross and net weights
};
// The totals ("totais"), the carrier ("transportadora") and the volumes ("volumes") of the last page.
TTabela Caixas(const TFontesCaixas& fontes);
// The boxes of a continued page struck out, where `caixas` has them, within the block `bloco` when one is
// given.
TTabela Riscados(const TTabela& caixas, const QString& bloco = {});

// What a family's document reads into the item columns of its own: fields and masks. A column the family
// leaves empty has no source.
struct TFontesItens {
  TFonte Codigo;
  TFonte Descricao{};  // none where the family prints the description in slices of its own
  TFonte Peso;
  int LarguraPeso = 0;
  TFonte Classificacao{};
  TFonte Quantidade;
  QString MascaraUnitario;
  QString CampoTotal;
  QString CampoIcms;  // the ICMS rate
  TFonte Ipi{};       // the IPI rate and value, where the family prints them on brantel's own form
  TFonte ValorIpi{};
};
// The product's code, as the item columns and a family's text rows print it.
TCelula Codigo(TFonte fonte);
// An item row ("produto"): the code, description, weight, classification, tax situation ("cst"), unit,
// quantity, unit price, total, ICMS rate ("aliquota") and the IPI's ("ipi", "valor_ipi").
TTabela Itens(const TFontesItens& fontes);
// brantelcp's form: the columns from the weight on further right, without the IPI's.
TTabela ItensCP(const TFontesItens& fontes);
// The second company's form: no weight, the columns further left, the ICMS rate whole and the IPI rate
// and value of every product.
TTabela ItensQuimica(const TFontesItens& fontes);

// The receipt stub ("canhoto"): the customer's name and the document's total (the family's field) on
// line 61, the number under them.
TTabela Canhoto(const QString& campoValor);

// brantelcp's form: the head five lines lower, its district box on line 19, the boxes three lower.
std::vector<TAlteracao> CabecaCP();
std::vector<TAlteracao> CaixasCP();
// The second company's form: the head's boxes and the carrier's a few columns to the right.
std::vector<TAlteracao> CabecaQuimica();
std::vector<TAlteracao> CaixasQuimica();

}  // namespace talvo::brantel
