#pragma once
// Edition selvaro's standalone invoice as a plain-text print: the lines of its 36-line form with the
// printer's own codes in them, for the plain-text route to the printer.
#include <QStringList>

namespace db {
class TQuery;
}

namespace talvo::avulsa::selvaro {

// The selected standalone invoices, with their customers and carriers.
QStringList Cabecalho();
// The invoice's item, discount and due-date rows (parameter SEQ_NOTA).
QStringList Linhas();

// The lines of the invoice on the header's current row, under `numero`, from its rows.
QStringList Impressao(db::TQuery& cabecalho, db::TQuery& linhas, double numero);

}  // namespace talvo::avulsa::selvaro
