#pragma once
// The frame of editions brantel, brantelcp and brantel's second company: each invoice prints its own
// stored number on a report of its own, its items running on over continuation pages with carried
// totals; then the NCM line, the fiscal and order observations, the totals, and a lower block that is
// the ICMS summary and tax price list for a customer with a state, or the export block (contract, order
// observation, exchange rate) for one without. The company must have an invoice series before anything
// of the invoice is laid out; the printed state is written for every invoice, preview or not.
#include "print/common/ContinuationPage.h"
#include "print/outgoing_invoice/FendrisFamily.h"

#include <QStringList>
#include <array>
#include <memory>

namespace talvo::saida {

// The lower block's places (line, column), the customer with a state first.
struct TInferiorBrantel {
  // ICMS summary: its heading's place; the rows from the next line, at the summary's columns.
  int LinhaResumo;
  int ColunaResumo;
  std::array<int, 5> ColunasResumo;
  // Tax price list: its heading on the start line (Inicio, or Inicio + 1 when the summary ended on
  // Inicio), entries below it up to the last usable line (UltimaUmaFolha for an invoice of one page).
  int InicioPauta;
  int UltimaPautaUmaFolha;
  int UltimaPauta;
  int FimComEstado;  // the line counter after the block
  // Customer without a state.
  int LinhaContrato;
  int LinhaExportacao;   // the first slice of the order observation
  int FatiasObservacao;  // of 73 characters each
  int LinhaCotacao;
  int FimSemEstado;
};

struct TEdicaoBrantel : TEdicaoNotaSaida {
  QString Programa;                 // the program number of the edition's own statements
  TTabela Selo;                     // the fiscal-stamp line, on the first page only
  TLinhasDeTexto Textos;            // the rows without product (Produto holds the product row)
  TRegraContinuacao Continuacao{};  // the rows of a page, the line counter on a further page
  bool PulaLacre = false;           // the seal-number rows are skipped and not counted
  int LinhaObservacoes = 34;
  // The fiscal observations of the invoice, opened on Q_Observacao; true when they print.
  std::function<bool(TNotaImpressa&)> Observacoes;
  int LarguraCorpoPedido = 85;  // characters of the order's body observation
  int LinhaCorpoPedido = 36;
  TTabela Autorizacao;  // on the last page of an invoice of several pages
  TTabela Anulados;     // the boxes of a continued page, struck out, and its stub
  TRotuloFolha RotuloContinua{56, 2};
  TTabela Canhoto;  // the stub of the last page
  TInferiorBrantel Inferior{};
  // Between the summary and the tax price list (brantelcp's new address); true: no tax price list.
  std::function<bool(TNotaImpressa&)> AposResumo;
  // After the tax price list (brantel's second company: the due dates).
  TBloco AposPauta;
  // The final page label: at the line counter (column), or at a fixed line when LinhaRotulo is set.
  int ColunaRotulo = 2;
  int LinhaRotulo = 0;
  int AvancoNcm = 1;  // lines from the line counter to the NCM codes
  std::array<int, 4> ColunasNcm{2, 18, 34, 50};
};

// The billing type whose printer port takes an invoice, by its species and its order category.
int TipoFaturamento(const QString& especie, const QString& categoria);
// The invoice's printer port; an unregistered billing type is refused (message and silent abort).
void PortaDoTipoFaturamento(const QString& programa, host::TF_Nota_Faturada& form);
// The company's invoice series; none is refused (message and silent abort).
QString SerieDaEmpresa(const QString& programa, double empresa);
// The series the company's numbering gives its invoices: its own when it controls the numbering, else "1".
QString SerieDaNumeracao(const QString& programa, double empresa);
// The invoice printed, its series (read when it is written) and its order's print date, committed by the
// statement itself.
using TSerieDaNota = QString (*)(const QString& programa, double empresa);
TEstadoAposSaida::TGravacao GravaEstadoComSerie(const QString& programa, TNotaImpressa& nota, TSerieDaNota serie);
// Before an invoice's report is opened: its company's series, then (`porta`) its printer port, so that a
// refused invoice has nothing laid out or sent.
TPassoForm AntesDaNota(const QString& programa, bool porta);

// The fiscal observations of the host's sources, printed only when the products' total is not the ICMS
// base (brantel), or always (brantelcp).
bool ObservacoesQuandoHaReducao(TNotaImpressa& nota);
bool ObservacoesSempre(TNotaImpressa& nota);

// The family's cycle: a report per invoice, its own printed-state write, also after a preview.
void PreparaEdicaoBrantel(TEdicaoBrantel& edicao);

TLeiaute Leiaute(const TEdicaoBrantel& edicao);

void ImprimeNotaBrantel(const TEdicaoBrantel& edicao, host::TF_Nota_Faturada*& form);

}  // namespace talvo::saida
