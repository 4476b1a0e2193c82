#pragma once
// The frame every outgoing-invoice edition prints through. Per invoice of the host's selection: one
// report (print/common/ReportCycle.h), the printer dialog, the edition's blocks from the header, item and
// observation rows, the item-line limit, then the number (bound to the invoice and its titles when
// printing), the installments, the totals and lower blocks; the printed state is written once the
// report's output has been accepted, never for a preview. A refused invoice takes no number and does
// not come out.
//
// An edition is data: its geometry, its tables and the few blocks a table cannot say, plus the variant
// points it takes; every variant point is a named step whose default is the common form.
#include "host/form_classes/TF_Nota_Faturada.h"
#include "print/common/CellTable.h"
#include "print/common/CompanyDispatch.h"
#include "print/common/ItemLimit.h"
#include "print/common/LayoutCheck.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/Numbering.h"
#include "print/common/ReportCycle.h"

#include <functional>
#include <optional>
#include <vector>

namespace talvo::saida {

struct TEdicaoNotaSaida;

// The invoice being printed.
struct TNotaImpressa : TDocumentoImpresso {
  host::TF_Nota_Faturada& Form;
  const TEdicaoNotaSaida& Edicao;
  bool Impressa = false;  // printed before: it keeps its own number and its state is not written again
};

using TBloco = std::function<void(TNotaImpressa&)>;
using TPassoForm = std::function<void(host::TF_Nota_Faturada&)>;

// The company of the invoice on which the host's invoice list stands (not a row of the selection); it
// decides the plant form of the whole call.
double EmpresaDaNotaCorrente(host::TF_Nota_Faturada*& form);

// Installments: as many titles as there are places, in their row order; title n at Lugares[n - 1]
// (line, column) plus the places of its cells.
struct TParcelas {
  std::vector<std::pair<int, int>> Lugares;
  TTabela Celulas;
};

// The common form of the steps that editions vary.
void SelecionaPelaClausulaIn(host::TF_Nota_Faturada& form);
void NumeraPelaSequencia(TNotaImpressa& nota);
// The same with the edition's rule: an edition whose preview is a print binds the number in preview too;
// some never issue a number ending in six zeros.
struct TRegraNumeracao {
  bool ReservaNaPrevia = false;
  TSaltoNumero Salto = TSaltoNumero::Nenhum;
};
TBloco NumeraComRegra(TRegraNumeracao regra);
// Editions that never number: the invoice's stored number; one not yet printed without a valid number is
// refused before anything of it comes out.
void NumeroProprio(TNotaImpressa& nota);
void RenumeraPeloAtualizaTitulo(TNotaImpressa& nota);
void ParcelasNosLugares(TNotaImpressa& nota);
// The edition's Produto table for the item row, on the line counter.
void ProdutoNaLinha(TNotaImpressa& nota);
// No item limit: the rows run on into the lines below the item area.
void SemLimiteDeItens(TNotaImpressa& nota);
void ItensDoModelo(TNotaImpressa& nota);
// Q_Item_Nota takes Q_Item_Nota_MetodoC's statement when the company bills by `metodo`, else keeps its own.
TBloco ItensPeloMetodo(const QString& metodo);
// ... when it bills by any of `metodos`.
TBloco ItensPelosMetodos(const QStringList& metodos);
// The shared refusal when the invoice's item lines are more than the form's MaximoLinhasItens.
void RecusaAcimaDoLimite(TNotaImpressa& nota);
// The fiscal observations through the edition's slicer, from the line after the items.
void ObservacoesFatiadas(TNotaImpressa& nota);
// `grava`, the state write of an invoice that was not printed when its header was read, made only if
// it is still not printed under the lock: another workstation may have printed it since.
TEstadoAposSaida::TGravacao SeAindaNaoImpressa(TNotaImpressa& nota, TEstadoAposSaida::TGravacao grava);
// The printed state to write once the report's output is accepted; none in preview or for a reprint.
TEstadoAposSaida::TGravacao GravaEstadoNotaC(TNotaImpressa& nota);
// The host form's Q_Atualiza_Nota for every invoice printed now; none for a reprint, which keeps its number,
// its titles and the company's sequence as they are.
TEstadoAposSaida::TGravacao GravaPeloAtualizaNota(TNotaImpressa& nota);
rdprint::TRDprint& ComponenteRDprint(host::TF_Nota_Faturada& form);
// The invoice of the header row as its state write marks it printed under `numero`: a number the host
// gave (`NotaInformada`) goes with it, unless the invoice was printed before under its own.
TDocumentoMarcado NotaMarcada(db::TQuery& cabecalho, double numero, const host::TF_Nota_Faturada& form, bool impressa);

// The invoice's queries on the host form, opened for it: its titles; its observations, the merchant
// loads taking the shorter ones; the parameters of the session's company and the freight of the
// invoice's last item row.
void AbreFatura(TNotaImpressa& nota);
db::TQuery& AbreObservacoes(TNotaImpressa& nota);
void AbreParametrosFrete(TNotaImpressa& nota);
// Q_Parametros for the session's company, not the invoice's: the header of the first invoice reads them too.
void AbreParametros(host::TF_Nota_Faturada& form);

// A title's number as the invoice's number makes it: that number, then the old title number from its
// first "-".
TFonte TituloDaNota();

// "ESTA NF ACOMPANHA SELO FISCAL N. " and the invoice's seal, when the session's company uses fiscal seals.
TFonte SeloFiscal();

// The freight box: "0,00" when the company does not print freight and the price table has a freight
// type other than 1; the header's freight otherwise.
TFonte FreteDaNota(const QString& mascara);

// The cycle's defaults for this family: one report per invoice, a preview that cannot print.
struct TEdicaoNotaSaida : TCiclo, TDeclaracoesLeiaute {
  TEdicaoNotaSaida() {
    UmRelatorioPorChamada = false;
    PreviewSemImprimir = true;
  }
  TTabela Numero;     // the number and what prints with it
  TTabela Cabecalho;  // from the header row
  TParcelas Parcelas;
  int BaseItens = 0;          // the line before the first item row
  int MaximoLinhasItens = 0;  // item lines the form holds
  TTabela Produto;            // a product row, for the item printer
  TBloco ImprimeItem;         // one item row at the line counter
  TFatiasObservacao Observacao{};
  TTabela Rodape;      // totals, carrier, volumes from the header row
  TTabela Inferiores;  // the lower blocks, after the totals

  // Variant points.
  TDespachoEmpresa<host::TF_Nota_Faturada*&> Despacho{EmpresaDaNotaCorrente, {}};  // company -> plant edition
  TPassoForm Selecao = SelecionaPelaClausulaIn;
  TPassoForm AntesDeAbrir{};  // per invoice, before its report is opened (one report per invoice); none: nothing
  std::function<rdprint::TRDprint&(host::TF_Nota_Faturada&)> Componente = ComponenteRDprint;
  TBloco Numeracao = NumeraPelaSequencia;
  std::function<TEstadoAposSaida::TGravacao(TNotaImpressa&)> GravaEstado = GravaEstadoNotaC;
  TBloco LimiteItens = RecusaAcimaDoLimite;
  TBloco ConsultaItens = ItensDoModelo;
  TBloco ImprimeObservacoes = ObservacoesFatiadas;
  TBloco RenumeraTitulos = RenumeraPeloAtualizaTitulo;  // stores them when the number is bound
  TBloco ImprimeParcelas = ParcelasNosLugares;
};

// The edition's tables where the frame places them, for the layout check.
TLeiaute Leiaute(const TEdicaoNotaSaida& edicao);

// Prints the host's selection with an edition. `form` is the host's variable, read at each use.
void ImprimeNotaSaida(const TEdicaoNotaSaida& edicao, host::TF_Nota_Faturada*& form);

// The call around the invoices of a frame of its own: the company dispatch, the report cycle over the
// selection, the printed state; `imprime` lays out the current invoice on the open report.
using TImpressaoNota = std::function<TNotaImpressa(host::TF_Nota_Faturada&, rdprint::TRDprint&)>;
void CicloNotaSaida(const TEdicaoNotaSaida& edicao, host::TF_Nota_Faturada*& form, const TImpressaoNota& imprime);

}  // namespace talvo::saida
