#pragma once
// The frame every return-invoice edition prints through. One report for the whole call, one page per
// selected customer return: the header block, the item area (product, discount and observation rows,
// then the entry invoice's observations) with its row limit, the totals, carrier and volumes, the
// referenced outgoing invoices, the second item list, and the return's state, written once the report's
// output is accepted (after a preview too: the preview is how a return's print starts).
//
// The report cycle is print/common/ReportCycle.h: a cancelled printer dialog ends the call before
// anything is printed or written, and a refused return does not come out; the returns before it do.
//
// An edition is data: its geometry, its tables and the variant points it takes; every variant point is
// a named step whose default is the common form.
#include "host/form_classes/TF_Devolucao_Nota_Saida.h"
#include "platform/db/Query.h"
#include "print/common/CellTable.h"
#include "print/common/ItemLimit.h"
#include "print/common/LayoutCheck.h"
#include "print/common/ReportCycle.h"
#include "print/return_invoice/Queries.h"

#include <functional>
#include <memory>
#include <optional>

namespace talvo::devolucao {

struct TEdicaoNotaDevolucao;

// The return being printed; Numero is its entry invoice's number.
struct TDevolucaoImpressa : TDocumentoImpresso {
  host::TF_Devolucao_Nota_Saida& Form;
  const TEdicaoNotaDevolucao& Edicao;
  db::TQuery& Itens;
};

using TBloco = std::function<void(TDevolucaoImpressa&)>;

// The outgoing invoices a return refers to: a title on the first line, one invoice per later line.
struct TReferencias {
  int Linha;
  int Coluna;
  int Maximo;
};

// The item rows of the query by their kind: a product, a discount of a referenced invoice, or an
// observation of a product's ICMS group.
bool LinhaDeProduto(db::TQuery& item);
bool LinhaDeDesconto(db::TQuery& item);

// A discount row's value, only when it is greater than 0.
TFonte ValorDoDesconto();

// The customer's document of the header row, cut from its characters as stored by the customer's kind.
QString DocumentoCliente(const TLinhaFonte& l);

// The common form of the steps that editions vary.
// The rural property chosen on the form, opened (its address prints in place of the customer's when
// it has a row).
std::unique_ptr<db::TQuery> PropriedadeDoFormulario(const TEdicaoNotaDevolucao& edicao,
                                                    host::TF_Devolucao_Nota_Saida& form);
bool DevolucaoNaoImpressa(db::TQuery& cabecalho);  // neither printed ('I') nor cancelled ('C')
// The entry invoice's own state decides, neither printed nor cancelled; a cancelled return is never
// written back either.
bool EntradaNaoImpressa(db::TQuery& cabecalho);
double NumeroDaEntrada(db::TQuery& cabecalho);  // NOTA_ENTRADA
void ItemDoModelo(TDevolucaoImpressa& devolucao);
// The item area of one page: the rows, the entry invoice's observations and the row limit.
void CorpoDoModelo(TDevolucaoImpressa& devolucao);
void SemBloco(TDevolucaoImpressa& devolucao);
// Leaves the line counter on the line after the last one printed (the block's first when none is).
void ReferenciasDoModelo(TDevolucaoImpressa& devolucao);
void SegundaListaDoModelo(TDevolucaoImpressa& devolucao);
// The shared refusal when the return's item lines are more than the form's MaximoLinhasItens.
void RecusaAcimaDoLimite(TDevolucaoImpressa& devolucao);
// The return's state, written once the report's output is accepted.
TEstadoAposSaida::TGravacao GravaEstadoDevolucao(TDevolucaoImpressa& devolucao);

// The cycle's defaults for this family: one report per call, opened even for an empty selection; the
// preview is how a return's print starts, so its returns are written back after it.
struct TEdicaoNotaDevolucao : TCiclo, TDeclaracoesLeiaute {
  TEdicaoNotaDevolucao() {
    AbreSemDocumentos = true;
    GravaAposPrevia = true;
  }
  TVarianteCabecalho Consulta;
  QString Programa;            // the program comment every statement of the edition carries
  TTabela Cabecalho;           // from the header row, the entry-invoice number included
  int BaseItens = 0;           // the line before the first item row
  int MaximoLinhasItens = 0;   // item-area rows the form holds
  TTabela Produto;             // a product row, on the running line
  TTabela Desconto;            // a discount row, on the running line
  int ColunaObservacao = 0;    // observation rows and the entry invoice's observations
  int ColunaObservacoes = 0;   // the entry invoice's observations where not at ColunaObservacao
  int LarguraObservacoes = 0;  // the entry invoice's observations, in pieces of this many characters
  TTabela Rodape;              // totals, carrier and volumes from the header row
  TReferencias Referencias{};
  TTabela Numero;                         // what prints after the referenced invoices
  int BaseSegundaLista = 0;               // the line before the second item list
  TTabela SegundaLista;                   // a product row of the second list
  std::vector<TColocacao> OutrasPaginas;  // for the layout check: what a page that is not the last holds

  // Variant points.
  std::function<QStringList()> ConsultaItens = devolucao::ConsultaItens;
  // What the item query binds besides :ID_DEVOLUCAO_CLIENTE, from the header row. Optional.
  std::function<void(db::TQuery& itens, db::TQuery& cabecalho)> ParametrosItens{};
  // The property whose address the header rows take, opened once per call; none or empty: the customer's.
  std::function<std::unique_ptr<db::TQuery>(const TEdicaoNotaDevolucao&, host::TF_Devolucao_Nota_Saida&)> Propriedade =
      PropriedadeDoFormulario;
  bool GravaNumero = true;  // the state written carries the entry invoice's number
  // The number the return prints under, taken before its page is laid out.
  std::function<double(db::TQuery& cabecalho)> NumeroDaDevolucao = NumeroDaEntrada;
  TBloco ImprimeCorpo = CorpoDoModelo;
  std::function<bool(db::TQuery& cabecalho)> AtualizaEstado = DevolucaoNaoImpressa;
  TBloco ImprimeItem = ItemDoModelo;
  TBloco LimiteItens = RecusaAcimaDoLimite;
  TBloco ImprimeReferencias = ReferenciasDoModelo;
  TBloco ImprimeSegundaLista = SegundaListaDoModelo;
  std::function<TEstadoAposSaida::TGravacao(TDevolucaoImpressa&)> GravaEstado = GravaEstadoDevolucao;
};

// The edition's tables where the frame places them, for the layout check.
TLeiaute Leiaute(const TEdicaoNotaDevolucao& edicao);

// Prints the returns the host selected (TALVO.CLAUSULA_IN, CHAVE 0) with an edition.
void ImprimeNotaDevolucao(const TEdicaoNotaDevolucao& edicao, host::TF_Devolucao_Nota_Saida& form,
                          rdprint::TRDprint& rd);

}  // namespace talvo::devolucao
