// Edition sorvane ruvet, also the layout of company 5 of the sorvane editions: the tossin form's page
// (96 lines of 150 columns at 8 lines per inch and 20 characters per inch) with its rows moved up, the
// ICMS substitution boxes always 0, up to nine referenced invoices and no second item list.
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "print/common/EditionRegistry.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/Sorvane.h"

namespace talvo::devolucao {

namespace {

// The totals take line 39: the item area holds the eighteen lines above them, the blank one before the
// entry invoice's observations and every line of an observation row included.
constexpr int UltimaLinhaItens = 38;

// A return whose item area printed below its last line is refused, as one of too many rows.
void RecusaAbaixoDaArea(TDevolucaoImpressa& devolucao) {
  RecusaAcimaDoLimite(devolucao);
  // Each item row counts once; the entry invoice's observations printed when they count too.
  const bool observacoes = devolucao.LinhasItens > devolucao.Itens.RecordCount();
  const int ultima = observacoes ? devolucao.Linha : devolucao.Linha - 1;  // before them, one blank line
  if (ultima <= UltimaLinhaItens) return;
  ui::MessageDlg("A nota possui mais itens que o permitido!", ui::mtInformation, ui::mbOK);
  rtl::Abort();
}

TEdicaoNotaDevolucao SorvaneRuvet() {
  TEdicaoNotaDevolucao edicao = SorvaneTossin();
  edicao.Consulta = {.SemSubstituicao = true};
  edicao.Programa = "/*PRG#7920*/";
  edicao.Cabecalho = Alterada(Alterada(edicao.Cabecalho, ruvet::Numero()), ruvet::Cabeca());
  edicao.BaseItens = 20;
  edicao.MaximoLinhasItens = UltimaLinhaItens - edicao.BaseItens;
  edicao.LimiteItens = RecusaAbaixoDaArea;
  // The discount's value keeps the tossin column, four to the right of the products' totals.
  edicao.Produto = Alterada(edicao.Produto, ruvet::Produto());
  edicao.Rodape = Alterada(tossin::Caixas(SemSubstituicao(Fontes()), rdprint::Comp12), ruvet::Caixas());
  edicao.Referencias = {.Linha = 51, .Coluna = 5, .Maximo = 9};
  edicao.ImprimeSegundaLista = SemBloco;
  edicao.SegundaLista = {};
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoSorvaneRuvet(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::SorvaneRuvet();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(49, ex_impressao_nota_devolucao_sorvane_ruvat, talvo::ImprimeNotaDevolucaoSorvaneRuvet,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::SorvaneRuvet()));
