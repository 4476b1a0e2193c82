#pragma once
// The frame of editions marvosk and trumbelo: each invoice prints its own stored number on a report of
// its own, always shown in the preview, from which the user prints. Its rows of every kind (products,
// discounts, the load's seal, observations, delivery place, SUFRAMA) fill a fixed count of rows a form
// and run on over further forms with the running total carried; a form that goes on has its totals
// voided, its label and its stub, and the next repeats the header. The printed state, with the series of
// the company's numbering, is written for every invoice not printed before, preview or not.
#include "print/common/RowsPerPage.h"
#include "print/outgoing_invoice/Frame.h"

#include <vector>

namespace talvo::saida {

// The fiscal classifications under the totals: "code-NCM" of the first eight, `PorLinha` to a line
// `Passo` columns apart, one line lower on an invoice of several forms.
struct TNcmMarvosk {
  int Linha;  // 0: the line counter after the blocks below the items
  int Coluna;
  int Passo;
  int PorLinha;
  int Estilo;
};

struct TEdicaoMarvosk : TEdicaoNotaSaida {
  TTabela PrimeiraFolha;  // after the header on the first form only
  // Installments from LinhaParcelas, one position after the other on a line, then on the next line.
  int LinhaParcelas = 0;
  std::vector<TTabela> PosicoesParcela;
  TLinhasPorFolha Folha{};
  TTabela Observacao;   // a row without product that has a body text
  TTabela Descricao;    // a row with neither
  TTabela Lacre;        // the load's seal, on the load's first invoice only
  TBloco AposItens;     // what follows the items on the last form (optional)
  TTabela Autorizacao;  // on the last form of an invoice of several
  TTabela Anulados;     // a form that goes on: its voided totals and its stub
  TRotuloFolha Rotulo{0, 0};
  TTabela Canhoto;  // the stub of the last form
  TNcmMarvosk Ncm{};
};

// The header's number "0" prints as nothing, as does null.
TFonte CampoSemZero(const QString& campo);
// The load's seal prints on its first invoice only (the order that loads first).
bool PrimeiraNotaDaCarga(const TLinhaFonte& l);
// The server's time, "hh:nn:ss".
TFonte HoraComSegundosDoServidor();

// Q_Item_Nota takes the statement of the host form's query `modelo` for each invoice.
TBloco ItensDaConsulta(db::TQuery* host::TF_Nota_Faturada::*modelo);

// The family's cycle: a report per invoice, always previewed, the printer port of the billing type asked
// first when `porta`.
void PreparaEdicaoMarvosk(TEdicaoMarvosk& edicao, bool porta);

TLeiaute Leiaute(const TEdicaoMarvosk& edicao);

void ImprimeNotaMarvosk(const TEdicaoMarvosk& edicao, host::TF_Nota_Faturada*& form);

}  // namespace talvo::saida
