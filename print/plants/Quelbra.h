#pragma once
// The quelbra plant's invoice form, 72 lines of 170 columns: its head, item columns, totals, carrier and
// volumes as named tables, which the plant's outgoing, return and standalone editions take and change by
// name. The item columns and the ICMS-substitution and IPI totals stand where the company's IPI switch
// puts them; a box that a family's document reads from a source of its own takes that source.
#include "print/common/CellTable.h"
#include "print/plants/FamilySources.h"

namespace talvo::quelbra {

// The document's number in the expanded pitch, at the head (7, 148) and at the foot (68, 107).
TCelula Numero(const QString& nome, int linha, int coluna);

// The mark "XX" where `comMarca` (the invoice type) says, the operation's nature, the customer
// ("cliente"), address ("endereco") and city ("municipio") lines, read through the family's sources.
TTabela Cabeca(const TFontesFamilia& fontes, const TCondicao& comMarca);

// The fields a family's item row reads.
struct TCamposItem {
  QString Peso;
  QString Total;
  QString Icms;
  QString AliquotaIpi;
  QString ValorIpi;
};
// The item columns from the weight on, "ipi.*" with the switch on and "simples.*" with it off.
TTabela ColunasItem(const TCamposItem& campos, const TCondicao& comIpi);

// Substituted ICMS outside the company's own line of business takes the place of the ICMS: its base and
// value print as zero.
bool IcmsSubstituido(const TLinhaFonte& l);

// What a family's document reads into the totals of its own.
struct TFontesTotais {
  TFonte BaseIcms;
  TFonte Icms;
  TFonte Frete;
};
// The totals ("totais") at the form's boxes.
TTabela Totais(const TFontesTotais& fontes);
// ... as the invoices print them: the substitution base and the expenses a little to the left, the
// substituted ICMS and the IPI where the switch puts them.
TTabela TotaisPelaChave(const TFontesTotais& fontes, const TCondicao& comIpi);

// What a family's document reads into the volumes of its own.
struct TFontesCaixas {
  TFonte Especie;
  TFonte Liquido;
};
// The carrier ("transportadora") and the volumes ("volumes").
TTabela Caixas(const TFontesCaixas& fontes);

// The boxes of a continued page struck out: the totals' at the form's boxes, and those that `caixas` has.
TTabela Riscados(const TTabela& caixas = {});

}  // namespace talvo::quelbra
