#pragma once
// Print-time numbering of the fiscal documents, shared by every document family.
//
// A number is bound to its document in one transaction of its own, under the exclusive lock of the
// invoice sequence table, so that two workstations never print the same number and none is lost: the
// document is read again under the lock (one printed or numbered before keeps its own number), the
// company's last number plus one is taken, written on the document and on what carries it with the
// document, the company's sequence is raised to it, and all of it commits at once. A preview shows the
// same next number and writes nothing. Any failure rolls the transaction back.
//
// Whatever its origin (drawn, kept, given by the host), a number reaches a document only as a whole
// number of the fiscal range that no other document numbered from the same sequence holds.
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class TQuery;
}

namespace talvo {

// Where a family keeps a document's printed state ('I') and its own number.
struct TDocumentoNumerado {
  QString Tabela;
  QString Chave;
  QString Numero;
  QString Situacao;
  QString Empresa = QStringLiteral("CODIGO_EMPRESA");  // a column of the table, or an expression over its row
  // The company's next number (`:empresa`, one row, column `proxima_nota`); none: the company's last
  // number plus one.
  QStringList Proxima{};
  // The documents of the company (`:empresa`) that hold a number (`:nota`), as the table (`documento`)
  // and key (`chave`) of each; those numbered from the same sequence, counted as `Proxima` counts
  // them. None: the company's outgoing, standalone and return invoices.
  QStringList Detentores{};
  // The refusal when the company has no next number (`%1`: the company).
  QString SemSequencia = QStringLiteral("A empresa %1 não possui sequência de notas fiscais cadastrada!");
};

// The outgoing invoice, which the standalone invoices share.
const TDocumentoNumerado& NotaSaidaNumerada();

struct TNumeroImpressao {
  double Numero = 0;
  bool Proprio = false;  // the document was printed before: its own number, nothing drawn
};

// Writes a number bound to a document on what else carries it (its titles), inside the binding
// transaction.
using TVinculo = std::function<void(double numero)>;

// Some editions never issue a number whose six printed digits would read "000000": past 999999 the
// number drawn is raised by one when its last six digits are zero (the test is made once).
enum class TSaltoNumero { Nenhum, SeisZeros };

// The number a document prints under. A document keeps a number of its own below the company's
// sequence (bound by an earlier print that did not come out) only while no other document holds it;
// otherwise the next number is drawn. `reserva`: a number drawn is bound to the document (and through
// `vinculo`) and the company's last number raised to it, committed; otherwise nothing is written. A
// company without a sequence row, and a next number that another document of the company already
// holds, are refused with a message and write nothing. `salto` applies to a number drawn only.
TNumeroImpressao NumeroNaImpressao(const TDocumentoNumerado& documento, double chave, int empresa, bool reserva,
                                   const TVinculo& vinculo = {}, TSaltoNumero salto = TSaltoNumero::Nenhum);

// The number drawn after `salto`'s rule.
double AposSalto(double numero, TSaltoNumero salto);

// The fiscal range of a document number.
constexpr double MaiorNumeroFiscal = 999999999;

// Refuses a number that must never be written: none, not whole, or outside 1 to 999999999.
void ExigeNumeroValido(double numero);

// Refuses a number given by the host for a document (`chave`) unless it is valid and no other document
// of the document's company numbered from the same sequence holds it. Writes nothing.
void ExigeNumeroInformado(const TDocumentoNumerado& documento, double chave, double numero);

// Takes the invoice sequence's exclusive lock in the running transaction: the first lock of every
// transaction that numbers a fiscal document or marks it printed, so that they all queue in one order.
void TravaSequencia();

// A fiscal document a state write marks printed.
struct TDocumentoMarcado {
  TDocumentoNumerado Documento;  // its `Numero` may be an expression over its row when the host gives none
  double Chave = 0;
  double Numero = 0;       // the number it printed under
  bool Informado = false;  // given by the host: stored with its state
};

// In the running transaction, under the sequence's lock (taken here), before the state write: the number
// the document printed under is valid; one the host gave is held by no other document and is written on
// it; otherwise the document, read again, holds a valid number of its own. Returns the refusal, to be
// shown once the transaction is rolled back; empty when the state may be written.
QString RecusaAntesDeMarcar(const TDocumentoMarcado& marcado);

// The refusal RecusaAntesDeMarcar found, thrown to roll the transaction back before it is shown.
struct TRecusaAoMarcar {
  QString Mensagem;
};

// `grava` (none: nothing more) in one transaction after RecusaAntesDeMarcar, so that a number the host
// gave is bound to the document under the lock. A refusal writes nothing and is shown; inside a running
// transaction it goes on as TRecusaAoMarcar, for the one who started it to roll back and show.
void GravaConferida(const TDocumentoMarcado& marcado, const std::function<void()>& grava = {});

// `escreve` in one transaction under the sequence's lock, unless the document, read again there, is
// gone or printed ('I') already: another workstation may have printed it since it was read.
void EscreveSeNaoImpressa(const TDocumentoNumerado& documento, double chave, const std::function<void()>& escreve);

// `escreve` in one transaction under the sequence's lock, when `estado` (bound `:chave`), read there,
// finds the document and `vale` holds for its row: another workstation may have printed or cancelled
// it since its header was read.
void EscreveSeAindaVale(const QStringList& estado, double chave, const std::function<bool(db::TQuery&)>& vale,
                        const std::function<void()>& escreve);

// Shows a refusal and ends the call with the silent abort.
[[noreturn]] void RecusaNumeracao(const QString& mensagem);

}  // namespace talvo
