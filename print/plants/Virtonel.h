#pragma once
// What the virtonel forms print alike, outgoing, standalone and return: a date and time as pieces of its
// text, the line of the first title, the tax post's line and the foot, the head of a further form, the
// carrier's and the volumes' boxes, and the totals carried from form to form.
#include "print/common/CellTable.h"
#include "print/common/ContinuationPage.h"

namespace talvo::virtonel {

// Characters `de` to `de + quantos - 1` of the date's text (the field `campo`): the date, then the time
// with its leading blank.
TFonte DataEmTexto(const QString& campo, int de, int quantos);

// "Titulo : ", the number, "-" and the title number's tail (after its first "-", or the whole number),
// "  VENC : " and the due date, " Valor : " and the value; from the title row's NUMERO_TITULO,
// DATA_VENCIMENTO and VALOR.
QString LinhaDoTitulo(double numero, db::TQuery& titulo);

// The head and the customer block: the number, the mark "X", the nature, the customer's code and
// legal name, document as stored, emission date, address, the exit date and time.
TTabela Cabeca();

// The head of a further form: the postal code in its pieces, "-" between them.
TTabela CabecaContinuacao(const TTabela& cabeca);

// "CODIGO DO POSTO FISCAL: " and the edition's tax-post code.
TCelula PostoFiscal(int linha, int coluna);

// What every form's foot carries: the tax post's line and the number.
TTabela Pe();

// The totals on lines 41 and 43 ("totais"), the amounts right-aligned in their boxes; the
// insurance and the IPI as 0.
TTabela Totais();

// The carrier's name, state and document, then its street and town ("transportadora",
// "endereco_transportadora"): the boxes every virtonel form fills alike.
TTabela Transportadora();
// The volumes' quantity and kind, the gross and net weights ("volumes").
TTabela Volumes();

// The boxes a form that goes on strikes out alike in every family: the totals' nine, six asterisks each,
// and the carrier's state registration ("riscos."), then those over the carrier's and the volumes' own
// boxes, named as their cells.
TTabela Riscados();

// The total carried out at column 32 and brought in on the next form's first line.
const TTransporte& Transporte();

}  // namespace talvo::virtonel
