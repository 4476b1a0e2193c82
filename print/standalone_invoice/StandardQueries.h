#pragma once
// The standard statements of the standalone prints, in their canonical form; an edition takes them as
// they stand or through the variants of SqlText.h.
#include "print/standalone_invoice/SqlText.h"

namespace talvo::avulsa {

// The highest company code of the selection, whatever the invoices' origin.
QStringList EmpresaNotas();
// One row per selected standalone invoice: the invoice, its customer (or rural property), carrier,
// category, natures and taxes.
TTextoSql Cabecalho();
// The header's carrier columns; `semTransportadora`: the name an invoice without a carrier shows.
std::vector<TColunaSql> ColunasTransportadora(const QString& semTransportadora);
// The header's nature of operation and ICMS, from the database's functions of the invoice.
std::vector<TColunaSql> ColunasNaturezaIcms();
// The invoice's items (parameter SEQ_NOTA).
TTextoSql ItensNota();
// The goods and the services of a combined invoice (parameter SEQ_NOTA), each with the item's own
// nature of operation as text and the constant kind 'I'.
TTextoSql ItensProduto();
QStringList ItensServico();
// The ISS of the invoice's tax rows, VALOR_ISS (parameter SEQUENCIAL_NOTA_SAIDA).
QStringList ValorISS();
// The invoice's receivable titles by due date (parameter SEQUENCIAL_NOTA_SAIDA).
QStringList Faturas();
// The observations of the ICMS groups that apply to the invoice (parameter sequencial_nota).
QStringList ObservacaoICMS();
// The ICMS rows of the invoice (parameter SEQUENCIAL_NOTA_SAIDA).
QStringList ResumoICMS();
// The fiscal classifications of the invoice's products (parameter SEQ_NOTA).
QStringList Classificacao();
// The printed state: the mark, the titles renumbered with the invoice number and the company's last
// number, committed (parameters sequencial_nota_saida, nota, empresa). The last number is only ever
// raised: a reprint of an older invoice must not send the sequence back. `comNumero`: the invoice also
// takes the number it was printed under.
QStringList AtualizaNota(bool comNumero = false);
// The titles of the invoice (:sequencial_nota_saida) renumbered with :nota; it does not commit.
QStringList RenumeraTitulosNota();

}  // namespace talvo::avulsa
