#pragma once
// What the sorvane first forms of 96 lines share: the bill slots of the upper area, the producer line
// with the additional observations below it, and the receipt stub's line.
#include "print/plants/Sorvane.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/FormSources.h"

#include <vector>

namespace talvo::avulsa {

// The tossin form's head, number included, and its product row, which the ruvet form takes with cells
// moved.
TTabela TopoTossin();
TTabela ProdutoTossin();

// The header of the sorvane editions' own forms and plants: the ICMS withheld by substitution under the
// name VALOR_ICMS_SUBSTITUICAO.
TTextoSql ComValorIcmsSubstituicao(TTextoSql cabecalho);

// The company dispatch of the sorvane editions: the plants of companies 4 and 5 print a selection whose
// highest company is theirs.
TDespachoEmpresa<rtl::TComponent*, rdprint::TRDprint*> DespachoSorvane();

// A bill slot: number, due date and value (right-justified to 10) on one line.
TTabela FaturaSorvane(int linha, int numero, int vencimento, int valor);

// The producer line (for a plant with an inspection number) from `linha`, then the additional
// observations below it; without a number the observations follow the item area.
TCelula ProducaoSorvane(int linha, int coluna);

// The producer of the goods: the plants listed print the legal names the edition settings give them,
// the other companies their own.
QString ProdutorSorvane(db::TQuery& cabecalho, const std::vector<int>& plantas = {2, 6});

// The producer line of the sorvane edition's own forms, "MERCADORIA PRODUZIDA POR ", the producer,
// " SIF " and the inspection number, for a company with one (never company 15).
TCelula LinhaProdutorSorvane(int linha, int coluna, std::vector<int> plantas = {2, 6});

// "Cliente: " and the name, the whole cut to 60; "Valor Total: " and the total.
TTabela RodapeClienteSorvane(int linha, int cliente, int valor);

// The receipt stub: emission date, "Cliente: " and the name, "Valor Total: " and the total, the number.
TTabela CanhotoSorvane(int linha);

}  // namespace talvo::avulsa
