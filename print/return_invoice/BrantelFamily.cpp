/*
 * Builds what the brantel family's layouts share. PaginasBrantel pairs a layout's item base line,
 * restart line, continuation table, foot and page label with one page rule: fourteen rows, the
 * total always carried out and carried in only when positive, and a full page left even after the
 * last row. EdicaoBrantel copies a TLeiauteBrantel's tables into an edition whose body prints
 * through CorpoContinuado on those pages.
 */
#include "print/return_invoice/BrantelFamily.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"

namespace talvo::devolucao {

namespace {

// A page whose rows fill it is left, also when it holds the return's last row: the totals then stand on
// a page of their own.
TRegraContinuacao Regra(int linhaReinicio) {
  // EdicaoBrantel sets MaximoLinhasItens to 14 with a literal of its own, so a change here needs
  // the same change there.
  return {.Capacidade = 14,
          .LinhaReinicio = linhaReinicio,
          .Transporte = TransporteSaiSempreEntraPositivo(),
          .DeixaPaginaCheia = true};
}

}  // namespace

TPaginasDevolucao PaginasBrantel(int baseItens, int linhaReinicio, TTabela continuacao, TTabela pe,
                                 TRotuloFolha folha) {
  return {baseItens, Regra(linhaReinicio), std::move(continuacao), std::move(pe), folha};
}

TEdicaoNotaDevolucao EdicaoBrantel(const TLeiauteBrantel& leiaute) {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 66, .Colunas = 166, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp};
  edicao.Dialogo = TDialogo::DoFormulario;
  edicao.Consulta = {.ObservacaoDaDevolucao = true};
  // The variant is captured by value, so the item query follows the layout that built the edition,
  // for example IPI and RegimeDecreto for company 6.
  edicao.ConsultaItens = [variante = leiaute.Itens] { return ConsultaItensCom(variante); };
  edicao.Cabecalho = leiaute.Cabecalho;
  edicao.BaseItens = leiaute.Paginas.BaseItens;
  edicao.MaximoLinhasItens = 14;
  edicao.Produto = leiaute.Produto;
  edicao.Desconto = leiaute.Desconto;
  edicao.ColunaObservacao = 2;
  edicao.Rodape = leiaute.Rodape;
  edicao.Referencias = {.Linha = 53, .Coluna = 23, .Maximo = 4};
  edicao.Numero = leiaute.Paginas.Pe;
  edicao.OutrasPaginas = {{"continuacao", leiaute.Paginas.Continuacao, {{0, 0}}, true}};
  edicao.Sobreposicoes = leiaute.Sobreposicoes;
  edicao.AtualizaEstado = EntradaNaoImpressa;
  edicao.ImprimeCorpo = CorpoContinuado(leiaute.Paginas);
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace talvo::devolucao
