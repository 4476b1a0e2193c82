#pragma once
// What editions fendris, zendolo and vostrin share beyond their tables: the three kinds of item row and
// the lower blocks (SUFRAMA line, or ICMS summary and tax price list; the NCM list), as cells of the
// editions' tables.
#include "print/common/TaxBlocks.h"
#include "print/outgoing_invoice/Frame.h"

namespace talvo::saida {

// The customer's SUFRAMA registration is valid on the issue date.
bool SuframaValido(db::TQuery& cabecalho);
// The ICMS rate prints for a customer without a valid SUFRAMA registration.
bool SemSuframaValido(const TLinhaFonte& l);
// The ICMS summary and the tax price list print for a customer with a state and no valid SUFRAMA.
bool SemSuframaComEstado(const TLinhaFonte& l);
// The items whose tax price list price is above their unit value, in the item order.
std::vector<TEntradaPauta> EntradasPauta(const TNotaImpressa& nota);

// An item row: a product row (the edition's Produto table), a description, or a body observation.
struct TLinhasDeTexto {
  TTabela Descricao;   // a row without product or body observation
  TMultilinha Corpo;   // the body observation
  int ColunaDesconto;  // its SUFRAMA discount, on the line where it ended; 0: none
};
void ImprimeItemComTextos(TNotaImpressa& nota, const TLinhasDeTexto& textos);
void ImprimeItemFendris(TNotaImpressa& nota);

// The lower blocks, placed where the edition's table puts them.
TCelula LinhaSuframa(int linha, int coluna);
TCelula ResumoIcmsFendris(int linha, int coluna);
// The summary in another edition's form, when the parameters ask for one.
TCelula ResumoIcmsDaNota(int linha, int coluna, TResumoICMS forma);
TCelula PautaFiscalFendris(int linha, int coluna);
TCelula LegendaNcmFendris(int linha, int coluna, int maximo = MaximoLegendaNcm, int porLinha = 4);

}  // namespace talvo::saida
