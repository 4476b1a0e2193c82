#pragma once
// What the virtonel forms print alike, outgoing and standalone: the exit date and time as pieces of its
// text, the line of the first title, the tax post's line, and the totals carried from form to form.
#include "print/common/CellTable.h"
#include "print/common/ContinuationPage.h"

namespace talvo {

// Characters `de` to `de + quantos - 1` of the exit date's text: the date, then the time with its
// leading blank.
TFonte SaidaEmTexto(int de, int quantos);

// "Titulo : ", the number, "-" and the title number's tail (after its first "-", or the whole number),
// "  VENC : " and the due date, " Valor : " and the value; from the title row's NUMERO_TITULO,
// DATA_VENCIMENTO and VALOR.
QString LinhaDoTituloVirtonel(double numero, db::TQuery& titulo);

// The head and the customer block: the number, the mark "X", the nature, the customer's code and
// legal name, document as stored, emission date, address, the exit date and time.
TTabela CabecaVirtonel();

// "CODIGO DO POSTO FISCAL: " and the edition's tax-post code.
TCelula PostoFiscalVirtonel(int linha, int coluna);

// The total carried out at column 32 and brought in on the next form's first line.
const TTransporte& TransporteVirtonel();

}  // namespace talvo
