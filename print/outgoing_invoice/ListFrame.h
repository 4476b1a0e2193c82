#pragma once
// The frame of the outgoing-invoice editions that print the keys the host leaves in its form as text
// (`NotasSelecionadas`) through a header statement of their own: the list is read as integers and bound
// (a list that is not one is refused before any statement runs, an empty one prints nothing), one report
// per call on the edition's print component, each invoice printed once however many rows the header
// returns for it, its rows running on over as many pages as they need.
#include "host/form_classes/TF_Nota_Faturada.h"
#include "print/common/CellTable.h"
#include "print/common/ContinuationPage.h"
#include "print/common/LayoutCheck.h"
#include "print/common/NumberCells.h"
#include "print/common/Numbering.h"
#include "print/common/ReportCycle.h"

#include <QStringList>
#include <functional>

namespace talvo::saida {

struct TEdicaoLista;

// The invoice being printed.
struct TNotaDaLista : TDocumentoImpresso {
  host::TF_Nota_Faturada& Form;
  const TEdicaoLista& Edicao;
};

struct TEdicaoLista : TCiclo, TDeclaracoesLeiaute {
  TEdicaoLista() { Dialogo = TDialogo::Nenhum; }
  QStringList Cabecalho;  // the header statement, up to its join conditions
  QString ColunaChave;    // the invoice key the selection filters
  QString Ordem;          // the ORDER BY line
  std::function<rdprint::TRDprint&(host::TF_Nota_Faturada&)> Componente;
  std::function<void(TNotaDaLista&)> Imprime;  // one invoice on the open report
  // Its printed state, written once the report's output is accepted; none: nothing.
  std::function<TEstadoAposSaida::TGravacao(TNotaDaLista&)> Grava = [](TNotaDaLista&) {
    return TEstadoAposSaida::TGravacao{};
  };
};

// With no number from the host: a printed invoice keeps its own; otherwise the next number of the
// company is bound to it by the form's Q_Atualiza_Nota (number, printed state, titles, sequence) in one
// transaction under the sequence lock, before anything of it prints. A number from the host is checked
// and bound to the invoice the same way (print/common/Numbering.h: GravaConferida), and printed as the
// host left it.
void NumeraPeloAtualizaNota(TNotaDaLista& nota, TSaltoNumero salto);

// A query of the host form reopened for the invoice, its key in `parametro`, on its first row.
db::TQuery& AbreDaNota(db::TQuery& consulta, const QString& parametro, const TNotaDaLista& nota);

void ImprimeNotasSelecionadas(const TEdicaoLista& edicao, host::TF_Nota_Faturada*& form);

}  // namespace talvo::saida
