#pragma once
// What editions fendris, zendolo and vostrin share beyond their tables: the three kinds of item row and
// the lower blocks (SUFRAMA line, or ICMS summary and tax price list; the NCM list), as cells of the
// editions' tables.
#include "print/outgoing_invoice/Frame.h"

namespace talvo::saida {

// The customer's SUFRAMA registration is valid on the issue date.
bool SuframaValido(db::TQuery& cabecalho);

// An item row: a product row (the edition's Produto table), a description, or a body observation.
void ImprimeItemFendris(TNotaImpressa& nota);

// The lower blocks, placed where the edition's table puts them.
TCelula LinhaSuframa(int linha, int coluna);
TCelula ResumoIcmsFendris(int linha, int coluna);
TCelula PautaFiscalFendris(int linha, int coluna);
TCelula LegendaNcmFendris(int linha, int coluna);

}  // namespace talvo::saida
