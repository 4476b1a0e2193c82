#pragma once
// Print-time numbering of the returns, through the shared numbering of print/common/Numbering.h: the
// number is bound to the return (NUMERO_NOTA_ENTRADA) under the lock of the invoice sequence, in a
// transaction of its own, and the company's sequence only ever raised to it.
#include "print/common/Numbering.h"

#include <QStringList>
#include <functional>

namespace db {
class TQuery;
}

namespace talvo::devolucao {

bool DevolucaoImpressa(db::TQuery& cabecalho);  // the return's own state is 'I'

struct TNumeracaoDevolucao {
  QStringList Proxima{};     // the company's next number (`:empresa`, `proxima_nota`); none: its sequence
  QStringList Detentores{};  // who holds a number of that run (print/common/Numbering.h); none: the sequence's
  QString SemSequencia = TDocumentoNumerado{}.SemSequencia;  // the refusal when the run has no next number
  TSaltoNumero Salto = TSaltoNumero::Nenhum;
  // The configuration's CONTROLA_FORMULARIO 0 has the returns numbered at print; false: every return
  // is, whatever the configuration says.
  bool PelaConfiguracao = true;
  // What says the return was printed under its number, so that none is drawn for it.
  std::function<bool(db::TQuery& cabecalho)> Impressa = DevolucaoImpressa;
};

// The number the return of the header row prints under, when the configuration has the forms numbered
// at print (CONTROLA_FORMULARIO 0) or the edition numbers them all; otherwise, for a return printed before and for one
// whose state will not be written (`grava` false), its entry invoice's number, or the number the return was printed
// under when its own state says so. A number is drawn only where the state written afterwards will carry it, so none is
// printed that another return could print again.
double NumeroNaImpressaoDaDevolucao(db::TQuery& cabecalho, const TNumeracaoDevolucao& numeracao,
                                    const std::function<bool(db::TQuery&)>& grava);

// The return of the header row as its state write marks it printed under `numero`; its own number is
// the one bound to it, or else its entry invoice's.
TDocumentoMarcado DevolucaoMarcada(db::TQuery& cabecalho, double numero);

}  // namespace talvo::devolucao
