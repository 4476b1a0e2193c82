/*
 * Prints the item rows of a return across as many pages as they need. Before printing, it sums the
 * row values to count the pages. Then it prints each row through the edition and lets TContinuacao
 * decide, after each row, whether to close the page. When it does, the callback prints the
 * continuation boxes, the page label and the foot, then starts a new page under the header.
 */
#include "print/return_invoice/RunOnPages.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

#include <memory>
#include <vector>

namespace talvo::devolucao {

namespace {

double ValorDaLinha(db::TQuery& itens) { return itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat(); }

// What each row adds to the carried total, to count the pages before they print.
std::vector<double> Valores(db::TQuery& itens) {
  std::vector<double> valores;
  // This leaves the query at its end, so the printing loop must start again from First.
  for (itens.First(); !itens.Eof(); itens.Next()) valores.push_back(ValorDaLinha(itens));
  return valores;
}

void Corpo(TDevolucaoImpressa& devolucao, const TPaginasDevolucao& paginas) {
  db::TQuery& itens = devolucao.Itens;
  rdprint::TRDprint& rd = devolucao.RD;
  // Told after each row whether a row remains, the rule needs no count of the rows.
  const int linhas = 0;
  // The page count is needed up front so that each label can show the total, as in 2 of 3.
  const int folhas = FolhasDaRegra(paginas.Regra, linhas, Valores(itens));
  int folha = 1;
  const TLinhaFonte cabecalho{devolucao.Cabecalho, devolucao};
  // The callback captures `folha` by reference and raises it after each page it closes, so the
  // next label reads the following number.
  TContinuacao area(paginas.Regra, rd, paginas.BaseItens + 1, linhas, [&] {
    ImprimeTabela(paginas.Continuacao, cabecalho);
    ImprimeRotuloFolha(rd, paginas.Folha, folha, folhas);
    ImprimeTabela(paginas.Pe, cabecalho);
    rd.NovaPagina();
    ImprimeTabela(devolucao.Edicao.Cabecalho, cabecalho);
    ++folha;
  });
  int restantes = itens.RecordCount();
  for (itens.First(); !itens.Eof(); itens.Next()) {
    // The line passes to the edition and back because an observation row can take several lines.
    devolucao.Linha = area.Linha;
    ++area.LinhasPagina;
    devolucao.Edicao.ImprimeItem(devolucao);  // an observation row leaves the line on its last piece
    area.Linha = devolucao.Linha;
    // The total is added before the check, so the carried total includes this row.
    area.Total += ValorDaLinha(itens);
    // With 3 rows the checks get 2, 1 and 0, so no page is closed after the last row.
    area.Verifica(--restantes > 0);
  }
  // The last page's label always shows the total count.
  ImprimeRotuloFolha(rd, paginas.Folha, folhas, folhas);
}

}  // namespace

const TTransporte& TransporteSaiSempreEntraPositivo() {
  // It is built once and shared by every caller.
  static const TTransporte transporte{.ColunaSaida = 28,
                                      .ColunaEntrada = 10,
                                      .MascaraSaida = QStringLiteral("##,###,##0.00"),
                                      .MascaraEntrada = QStringLiteral("###,##0.00"),
                                      .TextoSaida = QStringLiteral("A TRANSPORTAR....    "),
                                      .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                                      .Saida = TTransportaQuando::Sempre,
                                      .Entrada = TTransportaQuando::Positivo};
  return transporte;
}

TBloco CorpoContinuado(const TPaginasDevolucao& paginas) {
  // The block keeps its own copy of the pages, so it stays valid after the caller's value is gone.
  return
      [p = std::make_shared<const TPaginasDevolucao>(paginas)](TDevolucaoImpressa& devolucao) { Corpo(devolucao, *p); };
}

}  // namespace talvo::devolucao
