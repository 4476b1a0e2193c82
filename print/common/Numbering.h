#pragma once
// Print-time numbering of the fiscal documents, shared by every document family.
//
// A number is drawn and reserved in one transaction of its own, under the exclusive lock of the invoice
// sequence table, so that two workstations never print the same number: the document's state is read
// again under the lock (a document already printed keeps its own number), the company's last number plus
// one is taken and, when printing, written back before anything else commits. A preview shows the same
// next number and reserves nothing. Any failure rolls the transaction back.
#include <QString>

namespace talvo {

// Where a family keeps a document's printed state ('I') and its own number.
struct TDocumentoNumerado {
  QString Tabela;
  QString Chave;
  QString Numero;
  QString Situacao;
};

// The outgoing invoice, which the standalone invoices share.
const TDocumentoNumerado& NotaSaidaNumerada();

struct TNumeroImpressao {
  double Numero = 0;
  bool Proprio = false;  // the document was printed before: its own number, nothing drawn
};

// The number a document prints under. `Reserva`: the company's last number becomes the drawn number
// (only ever raised), committed; otherwise the transaction is rolled back. A company without a sequence
// row is refused with a message.
TNumeroImpressao NumeroNaImpressao(const TDocumentoNumerado& documento, double chave, int empresa,
                                   bool reserva);

// Refuses a number that must never be written: none, 0 or negative.
void ExigeNumeroValido(double numero);

}  // namespace talvo
