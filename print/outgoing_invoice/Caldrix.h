#pragma once
// Editions caldrix and caldrixnorte, two variants of one narrow form with a receipt stub, and what edition
// oskaviel takes of them: every invoice of the call on one report, the body observation wrapped under
// the items, the fiscal observations wrapped above the foot, every invoice printed now written back.
#include "print/outgoing_invoice/Frame.h"

namespace talvo::saida {

TEdicaoNotaSaida Caldrix();
TEdicaoNotaSaida CaldrixNorte();

// The line the observations start on, by the invoice's item rows: up to 10, 11 or 12, more.
struct TInicioObservacoes {
  int AteDez;
  int OnzeOuDoze;
  int Mais;
};
int InicioObservacoes(const TNotaImpressa& nota, const TInicioObservacoes& inicio);

// A text joined into one line and wrapped at 61 columns, a line each from the line counter on.
void ImprimeObservacaoQuebrada(TNotaImpressa& nota, const QString& texto, int coluna);

// Q_PesoNota opened for the invoice: its net weight summed over the items.
void AbrePesoNota(TNotaImpressa& nota);

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaCaldrix(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaCaldrixNorte(host::TF_Nota_Faturada*& F_Nota_Faturada);
void ImprimeNotaSaidaOskaviel(host::TF_Nota_Faturada*& F_Nota_Faturada);

}  // namespace talvo
