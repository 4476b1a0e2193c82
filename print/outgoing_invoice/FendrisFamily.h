#pragma once
// What editions fendris, zendolo and vostrin share beyond their tables: the three kinds of item row, the
// lower block (SUFRAMA line, or ICMS summary and tax price list) and the NCM list.
#include "print/outgoing_invoice/Frame.h"

namespace talvo::saida {

const QString MascaraDinheiro = QStringLiteral("###,###,##0.00");

struct TBlocosFendris {
  TTabela Produto;       // a product row, on the row's line
  int LinhaSuframa = 0;  // "CADASTRO SUFRAMA Nº", column 12
  int LinhaResumo = 0;   // heading of the ICMS summary, its rows below; 0: no summary
  int LinhaPauta = 0;    // "Pauta Fiscal:", then the heading, the first entry, the later entries
  int LinhaNcm = 0;      // two lines of four codes; 0: no list
};

// The customer's SUFRAMA registration is valid on the issue date.
bool SuframaValido(db::TQuery& cabecalho);

// The edition with the family's item rows and lower blocks.
TEdicaoNotaSaida ComBlocosFendris(TEdicaoNotaSaida edicao, const TBlocosFendris& blocos);

}  // namespace talvo::saida
