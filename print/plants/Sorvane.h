#pragma once
// The sorvane plants' pre-printed forms, whatever the document: edition sorvane's own form of 86 lines,
// plant tossin's form of 96 lines (plant ruvet's is the same with its rows higher) and the continuous
// form of 88 lines (plant kelmo's and plant pardel's are the same with rows moved). The boxes are the
// forms'; what goes into them each family reads from its own fields (FamilySources.h). The blocks are named alike on
// every form: "natureza", "cliente", "endereco", "municipio"; "totais", "transportadora", "endereco_transportadora",
// "volumes" and "pesos".
#include "print/common/ContinuationPage.h"
#include "print/plants/FamilySources.h"

#include <vector>

namespace talvo {

// Edition sorvane's form, 86 lines of 160 columns: the nature and the customer, then the foot (totals,
// carrier, volumes).
TTabela ClienteSorvane(const TFontesFamilia& fontes);
TTabela RodapeSorvane(const TFontesFamilia& fontes);
// Its product columns ("produto").
TTabela ProdutoSorvane(const TFontesProduto& fontes);

// Plant tossin's form, 96 lines of 150 columns; `estiloPlaca`: the plate's pitch.
TTabela ClienteSorvaneTossin(const TFontesFamilia& fontes);
// Its product columns ("produto"): no classification.
TTabela ProdutoSorvaneTossin(const TFontesProduto& fontes);
TTabela RodapeSorvaneTossin(const TFontesFamilia& fontes, int estiloPlaca);
// Plant ruvet prints on the tossin form with its rows higher: the number ("marca", "numero"), the
// customer, the product row's columns ("produto.quantidade", "produto.cst", "produto.unidade",
// "produto.unitario", "produto.total", "produto.aliquota") and the foot.
std::vector<TAlteracao> NumeroRuvet();
std::vector<TAlteracao> ClienteRuvet();
std::vector<TAlteracao> ProdutoRuvet();
std::vector<TAlteracao> RodapeRuvet();

// The continuous form, 88 lines of 165 columns, the total it carries from page to page and the boxes
// a page that goes on strikes out.
TTabela ClienteSorvaneContinuo(const TFontesFamilia& fontes);
TTabela RodapeSorvaneContinuo(const TFontesFamilia& fontes);
// Its product columns ("produto"), the weight in ten places.
TTabela ProdutoSorvaneContinuo(const TFontesProduto& fontes);
const TTransporte& TransporteSorvaneContinuo();
TTabela RiscadosSorvaneContinuo();
// Plant kelmo's form: the nature and the customer a line higher, the foot five.
std::vector<TAlteracao> ClienteKelmo();
std::vector<TAlteracao> RodapeKelmo();
// `larguraVolumes`: the width of the volumes' boxes, as each family's form has them.
TTabela RiscadosKelmo(int larguraVolumes);
// Plant pardel's form: the nature and the item columns to the left (the cells of the item block
// `bloco`: ".codigo", ".descricao", ".quantidade", ".classificacao", ".cst", ".unidade", ".peso",
// ".unitario", ".total", ".aliquota"), the address and the town lower, the totals and the carrier
// higher and narrower.
std::vector<TAlteracao> ClientePardel();
std::vector<TAlteracao> ProdutoPardel(const QString& bloco);
std::vector<TAlteracao> RodapePardel();
TTabela RiscadosPardel();

}  // namespace talvo
