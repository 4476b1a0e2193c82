#pragma once
// What the derwalt and palquena forms print alike: the invoices of their load items, the customer's and
// the carrier's documents, the number that runs on from invoice to invoice and the printed state.
#include "print/outgoing_invoice/ListFrame.h"

namespace talvo::saida {

// The customer's document cut as a CNPJ for a legal entity ('J'), as a CPF otherwise.
TFonte DocumentoPorPessoa();
// The carrier's entity document by its kind, else its own CNPJ; `sql` is the entity query.
TFonte DocumentoDaEntidadeTransportadora(const QStringList& sql);
QStringList EntidadeDaTransportadora();

// The invoice's own number, or the running number the host handed over.
void NumeroDaNotaOuCorrente(TNotaDaLista& nota);

// Marks the invoice printed ('I', series 'U' under a host number) by `bloco`, which binds
// `sequencial_nota_saida` and, when it names it, `nota_saida`; then the running number moves on: one for a
// host number, one more when the configuration controls the forms.
TEstadoAposSaida::TGravacao MarcaImpressaEAvanca(TNotaDaLista& nota, const QStringList& bloco, bool comNota);

// The state statement, with the series under a host number.
QStringList EstadoImpresso(bool informada, const QString& comentario, const QString& inicio = {});

}  // namespace talvo::saida
