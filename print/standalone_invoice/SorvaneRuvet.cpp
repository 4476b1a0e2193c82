// Edition sorvane ruvet, also the company-5 layout of the sorvane editions: the first form of 96 lines
// of 150 columns on a shorter page than sorvane tossin's. Four bills at the top, eighteen item rows from
// line 21, the totals and carrier below them, the producer line and the tax summary from line 51, the
// classification legend and a receipt stub of one line; no second list of the items.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FirstFormArea.h"
#include "print/standalone_invoice/SorvaneForm.h"

namespace talvo::avulsa {

namespace {

const QString Comentario = QStringLiteral("/*PRG#7919*/");

// The header reads the withheld ICMS under a name of its own.
TTextoSql CabecalhoRuvet(TTextoSql sql) { return ComComentario(ComValorIcmsSubstituicao(sql), Comentario); }

TEdicaoNotaAvulsa SorvaneRuvet() {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Cabecalho = CabecalhoRuvet(e.Cabecalho);
  e.Itens = ComComentario(e.Itens, Comentario);
  e.Geometria = TGeometria{.Linhas = 96, .Colunas = 150, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  e.Topo = Alterada(Alterada(TopoTossin(), ruvet::Numero()), ruvet::Cabeca());
  // A fifth bill has no slot.
  e.Faturas = {FaturaSorvane(17, 12, 38, 57), FaturaSorvane(17, 79, 104, 123), FaturaSorvane(18, 12, 38, 57),
               FaturaSorvane(18, 79, 104, 123)};
  e.Area.LinhaAntes = 20;
  // The totals take line 39 of this shorter form: the item area holds the eighteen lines above them,
  // the empty one before the observations included.
  e.Area.Limite = 18;
  e.Corpo = AreaDoPrimeiroFormulario(38);
  e.Area.Celulas = Alterada(ProdutoTossin(), ruvet::Produto());
  e.Area.ColunaDescricao = 16;
  e.Area.ColunaObservacao = 16;
  e.Area.ColunaContinuacao = 11;
  e.Rodape = Alterada(tossin::Caixas(Fontes(), rdprint::Comp12), ruvet::Caixas());
  e.Inferiores = {
      ProducaoSorvane(51, 5),
      ResumoIcms(52, 54, {.Titulo = false, .PrimeiraLinha = 0, .Linha = CelulasResumo(0, 9, 22, 41, 57)}),
      LegendaNcm(59, 54),
  };
  for (TCelula& c : CanhotoSorvane(64)) e.Inferiores.push_back(std::move(c));
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvaneRuvet(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneRuvet();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(71, ex_impressao_nota_avulsa_sorvane_ruvet, talvo::ImprimeNotaAvulsaSorvaneRuvet,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvaneRuvet()));
