#include "print/return_invoice/BrantelFamily.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"

#include <memory>

namespace talvo::devolucao {

namespace {

// A page whose rows fill it is left, also when it holds the return's last row: the totals then stand on
// a page of their own. The totals carried out and in with the sign of the running total: a total of 0
// is carried out but not in.
TRegraContinuacao Regra(const TPaginasBrantel& paginas) {
  TRegraContinuacao regra{14, paginas.LinhaReinicio,
                          TTransporte{28, 10, QStringLiteral("##,###,##0.00"), QStringLiteral("###,##0.00"),
                                      QStringLiteral("A TRANSPORTAR....    "), QStringLiteral("DE TRANSPORTE .....  "),
                                      TTransportaQuando::Sempre, TTransportaQuando::Positivo}};
  regra.DeixaPaginaCheia = true;
  return regra;
}

double ValorDaLinha(db::TQuery& itens) { return itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat(); }

// The pages the rows take under the rule, counted before they print so that every label names the
// pages really printed: a page holds one row less once a total has been carried in.
int Folhas(db::TQuery& itens, const TRegraContinuacao& regra) {
  int folhas = 1;
  int naPagina = 0;
  int trazido = 0;
  double total = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    total += ValorDaLinha(itens);
    if (++naPagina < regra.Capacidade - trazido) continue;
    ++folhas;
    naPagina = 0;
    if (total > 0) trazido = 1;
  }
  return folhas;
}

void Corpo(TDevolucaoImpressa& devolucao, const TPaginasBrantel& paginas) {
  db::TQuery& itens = devolucao.Itens;
  rdprint::TRDprint& rd = devolucao.RD;
  const TRegraContinuacao regra = Regra(paginas);
  const int folhas = Folhas(itens, regra);
  int folha = 1;
  const TLinhaFonte cabecalho{devolucao.Cabecalho, devolucao};
  TContinuacao area(regra, rd, paginas.BaseItens + 1, itens.RecordCount(), [&] {
    ImprimeTabela(paginas.Continuacao, cabecalho);
    ImprimeRotuloFolha(rd, paginas.Folha, folha, folhas);
    ImprimeTabela(paginas.Pe, cabecalho);
    rd.NovaPagina();
    ImprimeTabela(devolucao.Edicao.Cabecalho, cabecalho);
    ++folha;
  });
  int restantes = itens.RecordCount();
  for (itens.First(); !itens.Eof(); itens.Next()) {
    devolucao.Linha = area.Linha;
    ++area.LinhasPagina;
    devolucao.Edicao.ImprimeItem(devolucao);  // an observation row leaves the line on its last piece
    area.Linha = devolucao.Linha;
    area.Total += ValorDaLinha(itens);
    area.Verifica(--restantes > 0);
  }
  ImprimeRotuloFolha(rd, paginas.Folha, folhas, folhas);
}

}  // namespace

TEdicaoNotaDevolucao EdicaoBrantel(const TLeiauteBrantel& leiaute) {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{66, 166, rdprint::Seis, rdprint::S20cpp};
  edicao.Dialogo = TDialogo::DoFormulario;
  edicao.Consulta = {.ObservacaoDaDevolucao = true};
  edicao.ConsultaItens = [variante = leiaute.Itens] { return ConsultaItensCom(variante); };
  edicao.Cabecalho = leiaute.Cabecalho;
  edicao.BaseItens = leiaute.Paginas.BaseItens;
  edicao.MaximoLinhasItens = 14;
  edicao.Produto = leiaute.Produto;
  edicao.Desconto = leiaute.Desconto;
  edicao.ColunaObservacao = 2;
  edicao.Rodape = leiaute.Rodape;
  edicao.Referencias = {53, 23, 4};
  edicao.Numero = leiaute.Paginas.Pe;
  edicao.OutrasPaginas = {{"continuacao", leiaute.Paginas.Continuacao, {{0, 0}}, true}};
  edicao.Sobreposicoes = leiaute.Sobreposicoes;
  edicao.AtualizaEstado = EntradaNaoImpressa;
  edicao.ImprimeCorpo = [paginas = std::make_shared<const TPaginasBrantel>(leiaute.Paginas)](
                            TDevolucaoImpressa& devolucao) { Corpo(devolucao, *paginas); };
  edicao.ImprimeSegundaLista = SemBloco;
  return edicao;
}

}  // namespace talvo::devolucao
