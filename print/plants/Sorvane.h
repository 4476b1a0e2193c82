#pragma once
// The sorvane plants' pre-printed forms, whatever the document: edition sorvane's own form of 86 lines,
// plant tossin's form of 96 lines (plant ruvet's is the same with its rows higher) and the continuous
// form of 88 lines (plant kelmo's and plant pardel's are the same with rows moved). The boxes are the
// forms'; what goes into them each family reads from its own fields (FamilySources.h). The blocks are named alike on
// every form: "natureza", "cliente", "endereco", "municipio"; "totais", "transportadora", "endereco_transportadora"
// and "volumes" (the weights among them).
#include "print/common/ContinuationPage.h"
#include "print/plants/FamilySources.h"

#include <vector>

namespace talvo::sorvane {

// Edition sorvane's form, 86 lines of 160 columns: the nature and the customer, then the foot (totals,
// carrier, volumes).
TTabela Cabeca(const TFontesFamilia& fontes);
TTabela Caixas(const TFontesFamilia& fontes);
// Its product columns ("produto").
TTabela Produto(const TFontesProduto& fontes);

}  // namespace talvo::sorvane

namespace talvo::tossin {

// Plant tossin's form, 96 lines of 150 columns; `estiloPlaca`: the plate's pitch.
TTabela Cabeca(const TFontesFamilia& fontes);
// Its product columns ("produto"): no classification.
TTabela Produto(const TFontesProduto& fontes);
TTabela Caixas(const TFontesFamilia& fontes, int estiloPlaca);

}  // namespace talvo::tossin

namespace talvo::ruvet {
// Plant ruvet prints on the tossin form with its rows higher: the number ("marca", "numero"), the
// customer, the product row's columns ("produto.quantidade", "produto.cst", "produto.unidade",
// "produto.unitario", "produto.total", "produto.aliquota") and the foot.
std::vector<TAlteracao> Numero();
std::vector<TAlteracao> Cabeca();
std::vector<TAlteracao> Produto();
std::vector<TAlteracao> Caixas();

}  // namespace talvo::ruvet

namespace talvo::sorvane_continuo {

// The continuous form, 88 lines of 165 columns, the total it carries from page to page and the boxes
// a page that goes on strikes out.
TTabela Cabeca(const TFontesFamilia& fontes);
TTabela Caixas(const TFontesFamilia& fontes);
// Its product columns ("produto"), the weight in ten places.
TTabela Produto(const TFontesProduto& fontes);
const TTransporte& Transporte();
TTabela Riscados();

}  // namespace talvo::sorvane_continuo

namespace talvo::kelmo {
// Plant kelmo's form: the nature and the customer a line higher, the foot five.
std::vector<TAlteracao> Cabeca();
std::vector<TAlteracao> Caixas();
// `larguraVolumes`: the width of the volumes' boxes, as each family's form has them.
TTabela Riscados(int larguraVolumes);

}  // namespace talvo::kelmo

namespace talvo::pardel {
// Plant pardel's form: the nature and the product columns to the left ("produto"), the address and the
// town lower, the totals and the carrier higher and narrower.
std::vector<TAlteracao> Cabeca();
std::vector<TAlteracao> Produto();
std::vector<TAlteracao> Caixas();
TTabela Riscados();

}  // namespace talvo::pardel
